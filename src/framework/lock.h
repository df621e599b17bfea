#pragma once

#include "framework/prop.h"

#include <optional>
#include <vector>

namespace pellivant {

/// What a lock waits for, what it sets, and how it moves on.
struct LockTerms {
    Condition gate; ///< until it holds, even the right answer opens nothing
    FlagRef solved;
    Opening opening;
    /// The solution shows for this long before the lock opens, with input held as the level's style says. Without it
    /// the lock opens at once.
    std::optional<Milliseconds> pause;
    /// It is found locked on every showing, though `solved` is set, and takes its answer again.
    bool relocks = false;
    /// Whether the lock wears the sign of its gate. Not where the gate is no clue but something that shows for itself,
    /// such as another lock on the same clip that must be solved first.
    bool wearsSign = true;
    Action then; ///< at the move that solves it
};

/// What every lock has in common: its latch, its gate and the sign of it, the controls by which the player works it,
/// and the way it gives way. It lives as long as its clip, so a puzzle keeps it as a member.
class Lock {
public:
    Lock(Prop& prop, LockTerms terms);
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

    /// Runs whenever the lock comes to wait for the player: the time to arm its controls.
    void whenWaiting(Action arm);
    /// Notes a clip that the player works the lock by, to be disarmed when it gives way.
    Clip& control(Clip& clip);
    bool gateHolds() const { return terms_.gate.holds(); }
    /// Records the solve at the move that earns it, for a puzzle whose pictures have still to get there.
    void release() const { latch_.release(); }
    /// The controls are disarmed, the solve is recorded, the lock opens, at once or after its pause, and what follows
    /// it runs.
    void giveWay();

private:
    LockTerms terms_;
    Latch latch_;
    std::vector<ClipRef> controls_;
};

/// How a lock that takes no answer until its clue has been seen tells whether it is listening yet: its child `sign`,
/// where the art declares one (as a rule the emblem of the clue), shows frame 1 while the gate does not hold and frame
/// 2 once it does, so that a right answer is never refused without a sign. Every `Lock` shows its own; a copy of a
/// lock that works without its gate calls this for the gate that the lock itself has.
void showClueSign(Prop& prop, const Condition& gate);

} // namespace pellivant

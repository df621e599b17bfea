#pragma once

#include "framework/condition.h"
#include "platform/clip.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pellivant {

class Level;
class Prop;

/// One thing that a clip does: a lid, a lock, an item that it offers. See mechanisms.h for the common ones.
using Mechanism = std::function<void(Prop&)>;
/// A clip's mechanisms in the order in which the player meets them. Each begins on the frame where the one before it
/// has come to rest.
using Story = std::vector<Mechanism>;

/// How a clip moves on once a mechanism gives way. Input is off from `from` until `inputOn`; where `from` and `to` are
/// one frame there is nothing to play, and input is left alone.
struct Opening {
    std::optional<Frame> at;      ///< where it waits: where the story has got to, unless given
    std::optional<Frame> from;    ///< the frame after `at`, unless given
    std::optional<Frame> inputOn; ///< the frame before `to`, unless given
    Frame to = finalFrame;        ///< where it comes to rest, and where it is found on later visits
    bool showsInRoom = true;      ///< whether the room copy follows
    /// The level goes to this screen in place of the clip's playing on, and whenever the clip is found open. The clip
    /// itself stays where it is.
    std::string leadsTo;
};

/// What holds a clip shut until its flag is set: the part that every lid, lock and puzzle has in common.
class Latch {
public:
    /// Whether the clip stands where this latch holds it, and it is its turn.
    bool waiting() const;
    /// Runs whenever the clip comes to wait here: the time to arm what the player works on.
    void whenWaiting(Action arm) const;
    /// Sets the flag and takes spent items out of the strip, at the move that earns it, for a puzzle that shows its
    /// solution before it calls `open` or `solve`.
    void release() const;
    /// Sets the flag, takes spent items out of the strip, and opens.
    void open() const;
    /// The same for a puzzle, which first shows its solution for a moment.
    void solve(Milliseconds pause = 200) const;
    /// The same, with the lock on input given rather than left to the level's style.
    void solve(Milliseconds pause, bool locksInput) const;

private:
    friend class Prop;

    void move() const;

    Prop* prop_ = nullptr;
    FlagRef done_;
    FlagRef previous_; ///< of a latch before it that waits on the same frame
    std::string leadsTo_;
    int at_ = 0;
    int from_ = 0;
    int to_ = 0;
};

/// A clip of a room, close-up or examine page, while its story is being acted out. It lives as long as the clip.
class Prop {
public:
    /// A room copy only shows how far the story has got.
    enum class Kind { live, roomCopy };

    static void tell(Level& level, Clip& clip, Kind kind, const Story& story);
    Prop(Level& owner, Clip& ownClip, Kind kind) : level(owner), clip(ownClip), kind_(kind) {}

    Level& level;
    Clip& clip;

    bool live() const { return kind_ == Kind::live; }
    /// The clip itself for an empty path.
    Clip& child(const std::string& path) const { return path.empty() ? clip : clip[path]; }
    /// The frame on which the story so far comes to rest.
    int rest() const { return rest_; }

    /// Adds a stage to the story. With `done` set, the clip is found at the end of the opening.
    Latch latch(FlagRef done, const Opening& opening);
    /// The clip is found on this frame if the condition holds, unless a later stage has been reached too.
    void restsOn(const Frame& frame, Condition when);
    /// Frames that the clip plays with input off. It stops on `to`.
    void playsLocked(const Frame& from, const Frame& inputOn, const Frame& to);
    /// The stretch from the label `<prefix><number>` to the next such label plays with input off, and the clip then
    /// goes back to where the story has got to.
    void interlude(const std::string& prefix, std::size_t number);
    /// Gives a child a story of its own, each time that it is placed.
    void cast(const std::string& childName, Story story);
    /// A frame script that room copies do not run.
    void at(const Frame& frame, Action action);
    /// Runs on every frame, in copies too, before any script: for making children look as the flags say.
    void always(Action action) { always_.push_back(std::move(action)); }
    /// Runs as soon as a latch that opens onto this frame is released, before its opening has played. Not in copies.
    void whenReleased(const Frame& frame, Action action);

private:
    friend class Latch;
    friend Mechanism alsoInRoom(Mechanism mechanism);

    void restore();

    Kind kind_;
    int rest_ = 1;
    FlagRef restingLatch_; ///< the latest one, if it opens without moving
    std::vector<std::pair<int, Condition>> restingFrames_;
    std::vector<std::pair<Latch, Action>> waiters_;
    std::vector<Action> always_;
    std::vector<std::pair<int, Action>> released_; ///< by the frame that a latch opens onto
};

/// The last frame of the stretch that begins on the label `<prefix><number>`: the frame before the next such label,
/// or the clip's last.
int endOfStretch(const Clip& clip, const std::string& prefix, std::size_t number);

/// Works in the room copy just as it does in the close-up.
Mechanism alsoInRoom(Mechanism mechanism);
/// Gives a child clip a story of its own.
Mechanism within(std::string child, Story story);

} // namespace pellivant

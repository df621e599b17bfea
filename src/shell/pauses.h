#pragma once

#include "shell/play_clock.h"

namespace pellivant {

/// Holds the play clock and the music for each reason to pause, as holds on a clip hold its input: they add up, each
/// reason holds once, and whatever no reason holds any longer runs again, if play is under way. The flags that record
/// the pauses for the level and the rest of the shell are set here and nowhere else.
class Pauses {
public:
    Pauses(ShellState& shell, PlayClock& clock) : shell_(shell), clock_(clock) {}

    /// Stops what the reason holds, even if another holds it already.
    void hold(Pause reason);
    void release(Pause reason);
    /// The level is leaving: the holds of its dialogs go with it, and start nothing.
    void endVisit();

private:
    bool inPlay() const;
    void record();

    ShellState& shell_;
    PlayClock& clock_;
};

} // namespace pellivant

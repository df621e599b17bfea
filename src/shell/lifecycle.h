#pragma once

#include "shell/loader.h"
#include "shell/play_clock.h"

namespace pellivant {

/// Pauses and saves when the player turns away, and resumes when they come back.
class Lifecycle {
public:
    Lifecycle(ShellState& shell, PlayClock& clock, Loader& loader) : shell_(shell), clock_(clock), loader_(loader) {}

    void setUp();

private:
    void handleActivate() { shell_.platform.device.keepAwake(); }
    void handleDeactivate();
    void handleKeys();
    void onResume();
    void resume(LevelContract& level);

    ShellState& shell_;
    PlayClock& clock_;
    Loader& loader_;
};

} // namespace pellivant

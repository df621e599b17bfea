#pragma once

#include "shell/loader.h"
#include "shell/pauses.h"

namespace pellivant {

/// Pauses and saves when the player turns away, and resumes when they come back.
class Lifecycle {
public:
    Lifecycle(ShellState& shell, Pauses& pauses, Loader& loader) : shell_(shell), pauses_(pauses), loader_(loader) {}

    void setUp();

private:
    void handleActivate() { shell_.platform.device.keepAwake(); }
    void handleDeactivate();
    void handleKeys();
    void onResume();

    ShellState& shell_;
    Pauses& pauses_;
    Loader& loader_;
};

} // namespace pellivant

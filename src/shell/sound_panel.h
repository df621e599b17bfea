#pragma once

#include "shell/links.h"
#include "shell/pauses.h"

namespace pellivant {

/// The switches for music and effects. The clock stands while the panel is open; the sounds go on.
class SoundPanel {
public:
    SoundPanel(ShellState& shell, Pauses& pauses, Links& links) : shell_(shell), pauses_(pauses), links_(links) {}

    void setUp();
    /// Opens it.
    void muteFun();
    /// Sets both toggles from the running level's flags.
    void showSwitches();

private:
    Clip& panel() const { return shell_.clip()["mute_bg"]; }
    void bg_fun();
    void e_fun();
    void cls_fun();
    void slideTo(Point place, double seconds);
    void mutTween();

    ShellState& shell_;
    Pauses& pauses_;
    Links& links_;
};

} // namespace pellivant

#pragma once

#include "shell/hint_dialog.h"
#include "shell/loader.h"
#include "shell/sound_panel.h"

namespace pellivant {

/// The visit of a level: the start of play, the home dialog, and the two ways of leaving.
class Hosting {
public:
    Hosting(ShellState& shell, Loader& loader, PlayClock& clock, Pauses& pauses, SoundPanel& soundPanel,
            HintDialog& hintDialog)
        : shell_(shell), loader_(loader), clock_(clock), pauses_(pauses), soundPanel_(soundPanel),
          hintDialog_(hintDialog) {}

    void setUp();
    /// Starts play, from the instruction page.
    void nxtpage();
    /// Continues the stored game.
    void loadbtn_fun();
    /// Opens the home dialog.
    void nc_Fun();
    void NextLev_fun();

private:
    Clip& homeDialog() const { return shell_.clip()["HomeMc"]; }
    void hmeyes_Fun();
    void hmeno_Fun();
    void endPlay();
    void endVisit();

    ShellState& shell_;
    Loader& loader_;
    PlayClock& clock_;
    Pauses& pauses_;
    SoundPanel& soundPanel_;
    HintDialog& hintDialog_;
};

} // namespace pellivant

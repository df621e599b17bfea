#pragma once

#include "shell/shell_state.h"

namespace pellivant {

/// The running level's score timer and countdown. Every start clears first, so at most one of each ever runs, and both
/// belong to the level's clip, so neither outlives it. Neither starts while a pause holds the clock: the end of the
/// pause starts them (shell/pauses.h). Only `stop` and `updatePlate` may be called without a level.
class PlayClock {
public:
    PlayClock(ShellState& shell, LevelHost& host) : shell_(shell), host_(host) {}

    void start();
    void stop();
    void startScore();
    void startCountdown();
    /// Starts the countdown from the top.
    void initAds();
    /// Shows the countdown during play and hides it otherwise.
    void updatePlate();

private:
    void gametimer();
    void timerFun();
    bool counts() const;

    ShellState& shell_;
    LevelHost& host_;
};

} // namespace pellivant

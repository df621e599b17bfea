/*
 * Adds and drops reasons to pause, mirrors them into flags on the shell and the level, and stops
 * or restarts clock and music to match. The set changes first, since PlayClock consults it before
 * it starts a timer.
 */
#include "shell/pauses.h"

namespace pellivant {

void Pauses::hold(Pause reason) {
    shell_.pauses.held_.set(PauseHolds::bit(reason));
    record();
    clock_.stop();
    if (PauseHolds::musicHeldBy(reason))
        shell_.platform.sound.stopAll();
}

void Pauses::release(Pause reason) {
    PauseHolds& holds = shell_.pauses;
    // NetworkPause releases on every check that finds a connection, held or not; this keeps those
    // calls from restarting anything.
    if (!holds.holds(reason))
        return;
    holds.held_.reset(PauseHolds::bit(reason));
    record();
    if (!inPlay())
        return;
    if (!holds.holdClock())
        clock_.start();
    if (PauseHolds::musicHeldBy(reason) && !holds.holdMusic() && !shell_.currentSWF->bg_mut)
        shell_.currentSWF->BgonFun();
}

void Pauses::endVisit() {
    // Away and network do not belong to the level, so they stay held.
    for (const Pause reason : {Pause::hint, Pause::home, Pause::soundPanel})
        shell_.pauses.held_.reset(PauseHolds::bit(reason));
    record();
}

bool Pauses::inPlay() const {
    const LevelContract* level = shell_.currentSWF;
    return level && level->gametimeStart && !level->gameStatus && !shell_.onFinalPage();
}

void Pauses::record() {
    const PauseHolds& holds = shell_.pauses;
    shell_.timedeactive = holds.holds(Pause::away);
    shell_.myVar.monVal = holds.holds(Pause::network);
    if (LevelContract* level = shell_.currentSWF) {
        level->timedeactive = holds.holds(Pause::away) && level->gametimeStart;
        level->gametimePause = holds.holds(Pause::soundPanel);
    }
}

} // namespace pellivant

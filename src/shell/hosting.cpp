/*
 * Starts or resumes play in the loaded level, asks before going home, and takes the level down
 * again. Both ways out run endPlay and then endVisit, in that order, because endPlay works on the
 * running level and endVisit removes it.
 */
#include "shell/hosting.h"

namespace pellivant {

void Hosting::setUp() {
    homeDialog().setVisible(false);
    homeDialog()["hmeyes_Btn"].arm(Event::click, [this] { hmeyes_Fun(); });
    homeDialog()["hmeno_Btn"].arm(Event::click, [this] { hmeno_Fun(); });
}

void Hosting::nxtpage() {
    LevelContract& level = *shell_.currentSWF;
    shell_.myVar.monopen = true;
    level.timeCnt = fullCountdown;
    level.gametimeStart = true;
    clock_.initAds();
    clock_.startScore();
    level.clip().show(levelFrame::firstRoom);
}

void Hosting::loadbtn_fun() {
    LevelContract& level = *shell_.currentSWF;
    level.gametimeStart = true;
    clock_.startCountdown();
    shell_.myVar.monopen = true;
    level.loadFun();
    level.GoFun();
    clock_.startScore();
}

void Hosting::nc_Fun() {
    homeDialog()["promise"].show(shell_.progressKept() ? 1 : 2);
    homeDialog().setVisible(true);
    pauses_.hold(Pause::home);
}

void Hosting::hmeno_Fun() {
    homeDialog().setVisible(false);
    pauses_.release(Pause::home);
}

void Hosting::hmeyes_Fun() {
    homeDialog().setVisible(false);
    endPlay();
    shell_.platform.sound.stopAll();
    // The save needs the level, so it comes before endVisit, whose unload clears currentSWF.
    shell_.currentSWF->saveFun();
    endVisit();
}

void Hosting::NextLev_fun() {
    endPlay();
    endVisit();
    // m_load refuses while a slot is taken, so the unload must come first. It leaves ntmc alone,
    // so slot 3 leads to slot 4.
    loader_.m_load(shell_.ntmc() + 1); // after the last slot, the menu stays
}

void Hosting::endPlay() {
    LevelContract& level = *shell_.currentSWF;
    level.mutStart = level.bg_mut = level.ef_mut = level.gametimeStart = false;
    pauses_.endVisit();
    soundPanel_.showSwitches();
    clock_.stop();
    shell_.myVar.monopen = false;
    level.clip().stop();
}

void Hosting::endVisit() {
    // Unloading comes first: with no level, updatePlate empties the countdown and hides it.
    loader_.unload();
    hintDialog_.endVisit();
    clock_.updatePlate();
}

} // namespace pellivant

#include "shell/lifecycle.h"

namespace pellivant {

void Lifecycle::setUp() {
    Device& device = shell_.platform.device;
    device.activated.listen([this] { onResume(); });
    if (device.architecture() != "ARM") // only a handset may end the application without warning
        return;
    device.activated.listen([this] { handleActivate(); });
    device.deactivated.listen([this] { handleDeactivate(); });
    device.keyDown.listen([this] { handleKeys(); });
}

void Lifecycle::handleDeactivate() {
    if (LevelContract* level = shell_.currentSWF) {
        shell_.platform.sound.stopAll();
        if (level->gametimeStart) {
            level->timedeactive = true;
            clock_.stop();
        }
        if (level->once)
            level->saveFun();
    }
    if (shell_.onMenuFrame()) {
        shell_.timedeactive = true;
        loader_.releaseHalt();
    }
}

// Any key may be the one that leaves the application.
void Lifecycle::handleKeys() {
    if (shell_.currentSWF)
        shell_.currentSWF->saveFun();
}

void Lifecycle::onResume() {
    if (shell_.currentSWF)
        resume(*shell_.currentSWF);
    shell_.timedeactive = false;
    loader_.releaseHalt();
}

void Lifecycle::resume(LevelContract& level) {
    MyVar& myVar = shell_.myVar;
    if (level.timedeactive && level.gametimeStart && !myVar.Hint_clicked && !myVar.monVal) {
        if (!level.bg_mut)
            level.BgonFun();
        if (!level.gametimePause && !shell_.homeDialogOpen())
            clock_.start();
    }
    if (shell_.online() && shell_.playHasBegun())
        myVar.monVal = false;
    level.timedeactive = false;
}

} // namespace pellivant

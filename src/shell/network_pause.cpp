#include "shell/network_pause.h"

namespace pellivant {

namespace {

constexpr Milliseconds popUpDelay = 10;

} // namespace

void NetworkPause::setUp() {
    popUp().setVisible(false);
    popUp()["okBtn"].on(Event::click, [this] { okBtnFun(); });
    shell_.platform.device.networkChanged.listen([this] { onNetwork_ChangeHandler(); });
}

void NetworkPause::isConnectionOn() {
    readInterfaces();
    if (shell_.online())
        end();
    else if (shell_.onMenuFrame())
        begin();
}

// An empty list says nothing, and leaves the state as it was.
void NetworkPause::readInterfaces() {
    for (const NetworkInterface& interface : shell_.platform.device.networkInterfaces()) {
        shell_.hasWifi = interface.active;
        if (interface.active)
            return;
        shell_.hasMobile = false;
    }
}

void NetworkPause::begin() {
    shell_.myVar.monVal = shell_.gameInterPause = true;
    shell_.platform.stage.clear(pendingPopUp_);
    pendingPopUp_ = shell_.clip().after(popUpDelay, [this] {
        popUp().setVisible(true);
        shell_.platform.sound.stopAll();
        clock_.stop();
    });
}

void NetworkPause::end() {
    shell_.platform.stage.clear(pendingPopUp_);
    popUp().setVisible(false);
    if (shell_.gameInterPause) {
        shell_.gameInterPause = false;
        banner_.showSmartBanner();
    }
    if (!shell_.myVar.monVal || !shell_.playHasBegun())
        return;
    shell_.myVar.monVal = false;

    LevelContract& level = *shell_.currentSWF;
    if (level.gameStatus || level.timedeactive || shell_.myVar.Hint_clicked || shell_.onFinalPage())
        return;
    if (!level.bg_mut)
        level.BgonFun();
    if (!level.gametimePause)
        clock_.start();
}

} // namespace pellivant

#include "shell/network_pause.h"

#include <utility>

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
    }
}

void NetworkPause::begin() {
    shell_.gameInterPause = true;
    shell_.platform.stage.clear(pendingPopUp_);
    pendingPopUp_ = shell_.clip().after(popUpDelay, [this] {
        // Only a game in play has music and clock for the network's return to give back, and only from now on.
        if (shell_.playHasBegun())
            shell_.myVar.monVal = true;
        popUp().setVisible(true);
        shell_.platform.sound.stopAll();
        clock_.stop();
    });
}

// A return before the pop-up has shown finds nothing stopped, and restarts nothing.
void NetworkPause::end() {
    shell_.platform.stage.clear(pendingPopUp_);
    popUp().setVisible(false);
    if (shell_.gameInterPause) {
        shell_.gameInterPause = false;
        banner_.showSmartBanner();
    }
    if (!std::exchange(shell_.myVar.monVal, false) || !shell_.playHasBegun())
        return;

    LevelContract& level = *shell_.currentSWF;
    if (level.gameStatus || level.timedeactive || shell_.myVar.Hint_clicked || shell_.onFinalPage())
        return;
    if (!level.bg_mut)
        level.BgonFun();
    if (!level.gametimePause && !shell_.homeDialogOpen())
        clock_.start();
}

} // namespace pellivant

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
    }
}

void NetworkPause::begin() {
    shell_.gameInterPause = true;
    shell_.platform.stage.clear(pendingPopUp_);
    pendingPopUp_ = shell_.clip().after(popUpDelay, [this] {
        popUp().setVisible(true);
        pauses_.hold(Pause::network);
    });
}

// A return before the pop-up has shown finds nothing held.
void NetworkPause::end() {
    shell_.platform.stage.clear(pendingPopUp_);
    popUp().setVisible(false);
    if (shell_.gameInterPause) {
        shell_.gameInterPause = false;
        banner_.showSmartBanner();
    }
    pauses_.release(Pause::network);
}

} // namespace pellivant

#pragma once

#include "shell/banner_ads.h"
#include "shell/pauses.h"

namespace pellivant {

/// From the menu on, the game waits behind a pop-up whenever there is no network.
class NetworkPause {
public:
    NetworkPause(ShellState& shell, Pauses& pauses, BannerAds& banner)
        : shell_(shell), pauses_(pauses), banner_(banner) {}

    void setUp();
    /// Reads the network's state, and begins or ends the pause.
    void isConnectionOn();

private:
    Clip& popUp() const { return shell_.clip()["popUp"]; }
    void onNetwork_ChangeHandler() { isConnectionOn(); }
    void okBtnFun() { shell_.platform.device.exit(); }
    void readInterfaces();
    void begin();
    void end();

    ShellState& shell_;
    Pauses& pauses_;
    BannerAds& banner_;
    TimerId pendingPopUp_ = 0;
};

} // namespace pellivant

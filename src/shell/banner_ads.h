/*
 * Declares the link between shell and advertising service; it holds both by reference, so they
 * must outlive it.
 */
#pragma once

#include "shell/retry.h"
#include "shell/shell_state.h"

namespace pellivant {

/// The shell's side of the banner and the interstitial.
class BannerAds {
public:
    BannerAds(ShellState& shell, AdService& service) : shell_(shell), service_(service) {}

    void BannerAdInit();
    void showSmartBanner();
    void preloadInterstitialAd();
    void showPendingInterstitial();

private:
    void destroyAd();
    void handle(const AdEvent& event);
    void onFailedReceiveAd(bool interstitial);
    void onScreenDismissed() { preloadInterstitialAd(); }

    ShellState& shell_;
    AdService& service_;
    // Both initialisers use shell_, which must stay declared above them because members are built
    // in order of declaration.
    Retry bannerRetry_{shell_.clip(), 50};
    Retry interstitialRetry_{shell_.clip(), 1000};
};

} // namespace pellivant

/*
 * Passes the shell's wishes for a banner and an interstitial to the advertising service and reacts
 * to its events. A failure schedules another attempt through the Retry of that kind, and a
 * received ad tells the same Retry that it succeeded. Closing an interstitial loads the next, so
 * that one can be ready in time.
 */
#include "shell/banner_ads.h"

#include "shell/trace.h"

namespace pellivant {

void BannerAds::BannerAdInit() {
    if (!service_.isSupported())
        return;
    service_.initialise(shell_.settings.bta);
    service_.listen([this](const AdEvent& event) { handle(event); });
}

void BannerAds::showSmartBanner() {
    if (service_.isSupported())
        service_.showBanner(
            {BannerPlacement::Size::smart, BannerPlacement::Horizontal::centre, BannerPlacement::Vertical::bottom});
}

void BannerAds::destroyAd() {
    if (service_.isSupported())
        service_.destroyBanner();
}

void BannerAds::preloadInterstitialAd() {
    try {
        // With false the ad is loaded but not shown; that waits for showPendingInterstitial. A
        // ServiceError is logged here and goes no further.
        service_.loadInterstitial(shell_.settings.ita, false);
    } catch (const ServiceError& error) {
        logLine(std::string("no interstitial: ") + error.what());
    }
}

void BannerAds::showPendingInterstitial() {
    if (service_.isSupported() && service_.isInterstitialReady())
        service_.showPendingInterstitial();
}

void BannerAds::handle(const AdEvent& event) {
    traceEvent("advertising", event.type);
    if (event.type == AdEvent::Type::failedToReceive)
        onFailedReceiveAd(event.interstitial);
    else if (event.type == AdEvent::Type::received)
        (event.interstitial ? interstitialRetry_ : bannerRetry_).succeeded();
    else if (event.type == AdEvent::Type::screenDismissed)
        onScreenDismissed();
}

void BannerAds::onFailedReceiveAd(bool interstitial) {
    if (interstitial) {
        interstitialRetry_.schedule([this] { preloadInterstitialAd(); });
    } else if (shell_.playHasBegun()) {
        // The failed banner is removed before the new attempt is scheduled. Before play has begun,
        // a failure leads to neither.
        destroyAd();
        bannerRetry_.schedule([this] { showSmartBanner(); });
    }
}

} // namespace pellivant

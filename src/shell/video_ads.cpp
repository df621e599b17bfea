/*
 * Turns the video service's events into the state that ready() and show() read: a filled request
 * makes the advertisement ready, an unfilled one is asked for again through the retry, and a
 * closed one requests the next before `closed` is sent.
 */
#include "shell/video_ads.h"

#include "shell/trace.h"

namespace pellivant {

void VideoAds::VideoAdInit() {
    if (!service_.isSupported())
        return;
    service_.listen([this](const VideoAdEvent& event) { handleInterstitialEvent(event); });
    service_.configure({.consentRequired = true, .consent = "0"}, shell_.settings.videoApplication,
                       shell_.settings.videoZone);
}

void VideoAds::handleInterstitialEvent(const VideoAdEvent& event) {
    traceEvent("video", event.type);
    // An event for another zone leaves the stored advertisement as it was.
    if (event.ad && event.ad->zone == shell_.settings.videoZone)
        shell_.interstitialVideoAd = event.ad;

    if (event.type == VideoAdEvent::Type::requestFilled && shell_.interstitialVideoAd) {
        shell_.RequestFilled = true;
        retry_.succeeded();
    } else if (event.type == VideoAdEvent::Type::requestNotFilled) {
        shell_.RequestFilled = false;
        retry_.schedule([this] { VideoAdRequestFun(); });
    } else if (event.type == VideoAdEvent::Type::close) {
        // Cleared before the new request, so that an answer to it is not overwritten.
        shell_.RequestFilled = false;
        VideoAdRequestFun();
        closed.send();
    }
}

} // namespace pellivant

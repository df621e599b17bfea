#pragma once

#include "shell/retry.h"
#include "shell/shell_state.h"

namespace pellivant {

/// Keeps a video advertisement ready for the hint dialog.
class VideoAds {
public:
    VideoAds(ShellState& shell, VideoAdService& service) : shell_(shell), service_(service) {}

    Signal closed;

    void VideoAdInit();
    void VideoAdRequestFun() { service_.request(shell_.settings.videoZone); }
    bool ready() const { return service_.isSupported() && shell_.RequestFilled; }
    /// Only when it is ready.
    void show() { service_.show(*shell_.interstitialVideoAd); }

private:
    void handleInterstitialEvent(const VideoAdEvent& event);

    ShellState& shell_;
    VideoAdService& service_;
    Retry retry_{shell_.clip(), 1000};
};

} // namespace pellivant

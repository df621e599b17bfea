#pragma once
// The two advertising services. An event may come during the call that causes it, or at any time afterwards.

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace pellivant {

/// A service's refusal of a call.
struct ServiceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct AdEvent {
    enum class Type { failedToReceive, received, screenPresented, screenDismissed, leavingApplication };

    Type type;
    bool interstitial = false; ///< or else it concerns the banner
};

struct BannerPlacement {
    enum class Size { smart }; ///< whatever suits the screen
    enum class Horizontal { centre };
    enum class Vertical { bottom };

    Size size;
    Horizontal horizontal;
    Vertical vertical;
};

/// The banner and the full-screen interstitial.
class AdService {
public:
    virtual ~AdService() = default;

    virtual bool isSupported() const = 0;
    virtual void listen(std::function<void(const AdEvent&)> listener) = 0;
    virtual void initialise(const std::string& bannerUnit) = 0;
    /// It stays until it is destroyed.
    virtual void showBanner(BannerPlacement placement) = 0;
    virtual void destroyBanner() = 0;
    /// May throw `ServiceError`.
    virtual void loadInterstitial(const std::string& unit, bool showAtOnce) = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showPendingInterstitial() = 0;
};

struct VideoAd {
    std::string zone;
    int id = 0;
};

struct VideoAdEvent {
    enum class Type { click, close, expiring, inAppPurchase, leftApplication, open, requestFilled, requestNotFilled };

    Type type;
    std::optional<VideoAd> ad;
    std::optional<std::string> zone;
};

struct VideoAdOptions {
    bool consentRequired = false;
    std::string consent;
};

class VideoAdService {
public:
    virtual ~VideoAdService() = default;

    virtual bool isSupported() const = 0;
    virtual void listen(std::function<void(const VideoAdEvent&)> listener) = 0;
    virtual void configure(const VideoAdOptions& options, const std::string& application, const std::string& zone) = 0;
    /// Answered by `requestFilled` or `requestNotFilled`.
    virtual void request(const std::string& zone) = 0;
    /// Full-screen; its end is reported as `close`.
    virtual void show(const VideoAd& ad) = 0;
};

} // namespace pellivant

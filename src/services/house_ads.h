#pragma once

#include "platform/advertising.h"
#include "platform/clip.h"

namespace pellivant {

/// A banner and an interstitial that advertise the game's own levels, in turn.
class HouseAds : public AdService {
public:
    explicit HouseAds(Clip& layer) : banner_(layer["banner"]), interstitial_(layer["interstitial"]) {}

    /// The slot that the player has chosen, which needs no advertising.
    std::function<int()> currentSlot = [] { return 0; };

    bool isSupported() const override { return true; }
    void listen(std::function<void(const AdEvent&)> listener) override { listener_ = std::move(listener); }
    void initialise(const std::string&) override { initialised_ = true; }
    void showBanner(BannerPlacement) override;
    void destroyBanner() override;
    void loadInterstitial(const std::string& unit, bool showAtOnce) override;
    bool isInterstitialReady() const override { return ready_; }
    void showPendingInterstitial() override;

private:
    int showCardAfter(Clip& cards, int card) const;

    Clip& banner_;
    Clip& interstitial_;
    std::function<void(const AdEvent&)> listener_ = [](const AdEvent&) {};
    bool initialised_ = false;
    bool ready_ = false;
    int lastOffered_ = 6; ///< a new player starts with the first levels, so the later ones are offered first
};

} // namespace pellivant

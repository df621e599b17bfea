#include "services/house_ads.h"

#include "services/holder.h"

namespace pellivant {

namespace {

/// Seldom enough not to draw the eye from a puzzle.
constexpr Milliseconds bannerTurn = 30'000;
/// A new player starts with the first level, and should not be offered that one.
constexpr int firstCardsSkipped = 5;

} // namespace

void HouseAds::showBanner(BannerPlacement) {
    if (!initialised_) {
        listener_({AdEvent::Type::failedToReceive});
        return;
    }
    if (banner_.shows(holder::empty)) {
        banner_.show(holder::full);
        banner_.setInput(Input::off);
        Clip& cards = banner_["cards"];
        turnCards(cards, firstCardsSkipped);
        cards.every(bannerTurn, [&cards] { turnCards(cards); });
    }
    listener_({AdEvent::Type::received});
}

void HouseAds::destroyBanner() {
    banner_.show(holder::empty);
}

void HouseAds::loadInterstitial(const std::string&, bool showAtOnce) {
    if (!initialised_)
        throw ServiceError("the advertising service has not been initialised");
    ready_ = true;
    listener_({AdEvent::Type::received, true});
    if (showAtOnce)
        showPendingInterstitial();
}

void HouseAds::showPendingInterstitial() {
    if (!ready_)
        return;
    ready_ = false;
    interstitial_.show(holder::full);
    turnCards(interstitial_["cards"], firstCardsSkipped + interstitialsShown_++);
    interstitial_["adClose"].arm(Event::click, [this] {
        interstitial_.show(holder::empty);
        listener_({AdEvent::Type::screenDismissed, true});
    });
    listener_({AdEvent::Type::screenPresented, true});
}

} // namespace pellivant

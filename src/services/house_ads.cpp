#include "services/house_ads.h"

#include "services/holder.h"

namespace pellivant {

namespace {

/// Seldom enough not to draw the eye from a puzzle.
constexpr Milliseconds bannerTurn = 30'000;

} // namespace

/// A clip of cards has one for each slot. This shows the card after `card`, going round, but never the current slot's.
int HouseAds::showCardAfter(Clip& cards, int card) const {
    do
        card = card % cards.length() + 1;
    while (card == currentSlot());
    cards.show(card);
    return card;
}

void HouseAds::showBanner(BannerPlacement) {
    if (!initialised_) {
        listener_({AdEvent::Type::failedToReceive});
        return;
    }
    if (banner_.shows(holder::empty)) {
        banner_.show(holder::full);
        banner_.setInput(Input::off);
        Clip& cards = banner_["cards"];
        showCardAfter(cards, lastOffered_);
        cards.every(bannerTurn, [this, &cards] { showCardAfter(cards, cards.frame()); });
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
    lastOffered_ = showCardAfter(interstitial_["cards"], lastOffered_);
    if (Clip* cards = banner_.find("cards")) // a level is being opened, and it may be the banner's
        showCardAfter(*cards, lastOffered_);
    interstitial_["adClose"].arm(Event::click, [this] {
        interstitial_.show(holder::empty);
        listener_({AdEvent::Type::screenDismissed, true});
    });
    listener_({AdEvent::Type::screenPresented, true});
}

} // namespace pellivant

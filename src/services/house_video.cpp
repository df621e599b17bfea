/*
 * Fills requests for the configured zone with numbered ads, and plays the film until its last
 * frame closes the screen and reports it.
 */
#include "services/house_video.h"

#include "services/holder.h"

namespace pellivant {

void HouseVideo::request(const std::string& zone) {
    if (zone == zone_)
        listener_({VideoAdEvent::Type::requestFilled, VideoAd{zone, ++lastAd_}, zone});
    else
        listener_({VideoAdEvent::Type::requestNotFilled, std::nullopt, zone});
}

void HouseVideo::show(const VideoAd& ad) {
    // A second call while the film is on screen is ignored and sends no event.
    if (screen_.shows(holder::full))
        return;
    screen_.show(holder::full);
    screen_["film"].script(finalFrame, [this, ad] {
        screen_.show(holder::empty);
        listener_({VideoAdEvent::Type::close, ad, ad.zone});
    });
    listener_({VideoAdEvent::Type::open, ad, ad.zone});
}

} // namespace pellivant

#pragma once

#include "services/house_ads.h"
#include "services/house_video.h"
#include "services/local_rating.h"

namespace pellivant {

/// The three services, on a layer of the stage that is their own. They send nothing anywhere.
class LocalServices {
public:
    LocalServices(Platform& platform, std::string ratingPage)
        : layer(platform.stage.root().add(platform.assets.timeline("services"), "services")), ads(layer), video(layer),
          rating(platform, layer, std::move(ratingPage)) {}
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;
    ~LocalServices() { layer.remove(); }

    Clip& layer;
    HouseAds ads;
    HouseVideo video;
    LocalRating rating;
};

} // namespace pellivant

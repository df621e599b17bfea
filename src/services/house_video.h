/*
 * Declares a video service that plays its film from the stage layer it is given, so the layer must
 * outlive it. Events go to one listener, and a later call of listen replaces it.
 */
#pragma once

#include "platform/advertising.h"
#include "platform/clip.h"

namespace pellivant {

/// A short film of the game's own levels, which closes by itself.
class HouseVideo : public VideoAdService {
public:
    explicit HouseVideo(Clip& layer) : screen_(layer["video"]) {}

    bool isSupported() const override { return true; }
    void listen(std::function<void(const VideoAdEvent&)> listener) override { listener_ = std::move(listener); }
    void configure(const VideoAdOptions&, const std::string&, const std::string& zone) override { zone_ = zone; }
    void request(const std::string& zone) override;
    void show(const VideoAd& ad) override;

private:
    Clip& screen_;
    std::function<void(const VideoAdEvent&)> listener_ = [](const VideoAdEvent&) {};
    // Empty until configure is called, and an empty optional equals no string, so earlier requests
    // go unfilled.
    std::optional<std::string> zone_;
    int lastAd_ = 0;
};

} // namespace pellivant

#pragma once

#include "platform/platform.h"
#include "platform/rating.h"

#include <optional>

namespace pellivant {

/// A rating prompt that keeps its count of launches and the player's answer in a store.
///
/// The three conditions are numbers of launches: those that are not counted at first, those that it then takes to be
/// asked, and those that "later" adds to the same wait again.
class LocalRating : public RatingService {
public:
    LocalRating(Platform& platform, Clip& layer, std::string ratingPage);

    bool isSupported() const override { return true; }
    void listen(std::function<void(RatingEvent)> listener) override { listener_ = std::move(listener); }
    void create(const RatingPrompt& prompt) override { prompt_ = prompt; }
    void reportLaunch() override;
    void allowPrompt(bool allowed) override;
    void openRatingPage() override { device_.openLink(ratingPage_, {}); }

private:
    void promptIfDue();
    void offer(const char* button, const std::string& label, RatingEvent answer);
    void take(RatingEvent answer);

    Device& device_;
    Store& store_;
    Clip& dialog_;
    std::string ratingPage_;
    std::function<void(RatingEvent)> listener_ = [](RatingEvent) {};
    std::optional<RatingPrompt> prompt_;
    bool allowed_ = false;
    bool due_ = false;
};

} // namespace pellivant

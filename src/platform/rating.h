#pragma once

#include <array>
#include <functional>
#include <string>

namespace pellivant {

struct RatingPrompt {
    std::string application;
    std::string title;
    std::string message;
    std::string rateLabel;
    std::string laterLabel;
    std::string neverLabel;
    std::array<int, 3> conditions{}; ///< their meaning is the service's
};

enum class RatingEvent { rateChosen, laterChosen, neverChosen, networkUnavailable, promptShown };

/// Asks the player for a rating when it sees fit.
class RatingService {
public:
    virtual ~RatingService() = default;

    virtual bool isSupported() const = 0;
    virtual void listen(std::function<void(RatingEvent)> listener) = 0;
    virtual void create(const RatingPrompt& prompt) = 0;
    virtual void reportLaunch() = 0;
    /// Whether a prompt would be welcome on the present screen. At first it is not.
    virtual void allowPrompt(bool allowed) = 0;
    virtual void openRatingPage() = 0;
};

} // namespace pellivant

/*
 * Counts launches in a store and asks for a rating once enough have passed. A launch makes the
 * prompt due, but it appears only while prompts are allowed, so both reportLaunch and allowPrompt
 * end in promptIfDue. The player's choice goes through take, which stores it and starts the count
 * afresh.
 */
#include "services/local_rating.h"

#include "services/holder.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace pellivant {

namespace {

constexpr const char* launchesKey = "launches"; ///< since the last answer
constexpr const char* answerKey = "answer";

int launchesIn(const Store& store) {
    constexpr double plenty = 1e6;
    const Json& launches = store.get(launchesKey);
    // A stored value that is not a number counts as 0. The clamp keeps the cast, and the 1 added
    // later, within the range of int.
    return launches.is_number() ? static_cast<int>(std::clamp(launches.get<double>(), 0.0, plenty)) : 0;
}

} // namespace

LocalRating::LocalRating(Platform& platform, Clip& layer, std::string ratingPage)
    : device_(platform.device), store_(platform.stores.open("rating")), dialog_(layer["ratePrompt"]),
      ratingPage_(std::move(ratingPage)) {}

void LocalRating::reportLaunch() {
    const Json answer = store_.get(answerKey);
    if (!prompt_ || answer == "rate" || answer == "never")
        return;
    const int launches = launchesIn(store_) + 1;
    store_.set(launchesKey, launches);
    store_.flush();

    const auto [uncounted, needed, afterLater] = prompt_->conditions;
    // With conditions 3, 5 and 2, the first prompt is due at launch 8, and after "later" at launch
    // 7 of the new count.
    due_ = launches >= needed + (answer == "later" ? afterLater : uncounted);
    promptIfDue();
}

void LocalRating::allowPrompt(bool allowed) {
    allowed_ = allowed;
    promptIfDue();
}

void LocalRating::promptIfDue() {
    if (!due_ || !allowed_)
        return;
    // Cleared before the network check, so one launch leads to one attempt at most. The count is
    // kept, so the next launch is due again.
    due_ = false;
    if (std::ranges::none_of(device_.networkInterfaces(), &NetworkInterface::active)) {
        listener_(RatingEvent::networkUnavailable); // the next launch asks instead
        return;
    }
    dialog_.show(holder::full);
    dialog_["title"].setText(prompt_->title);
    dialog_["message"].setText(prompt_->message);
    offer("rateNow", prompt_->rateLabel, RatingEvent::rateChosen);
    offer("rateLater", prompt_->laterLabel, RatingEvent::laterChosen);
    offer("rateNever", prompt_->neverLabel, RatingEvent::neverChosen);
    listener_(RatingEvent::promptShown);
}

void LocalRating::offer(const char* button, const std::string& label, RatingEvent answer) {
    dialog_[button]["caption"].setText(label);
    dialog_[button].arm(Event::click, [this, answer] { take(answer); });
}

void LocalRating::take(RatingEvent answer) {
    dialog_.show(holder::empty);
    const bool rates = answer == RatingEvent::rateChosen;
    store_.set(answerKey, rates ? "rate" : answer == RatingEvent::laterChosen ? "later" : "never");
    // After "later", the new wait is counted from this answer.
    store_.set(launchesKey, 0);
    store_.flush();
    if (rates)
        openRatingPage();
    listener_(answer);
}

} // namespace pellivant

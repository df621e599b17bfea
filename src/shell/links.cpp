/*
 * Sets up the rating prompt and passes requests on to the rating service, doing nothing where that
 * service is not supported.
 */
#include "shell/links.h"

#include "shell/trace.h"

namespace pellivant {

void Links::RatePromptInit() {
    // Without support no launch listener is registered, so onInvoke never runs.
    if (!rating_.isSupported())
        return;
    rating_.create(shell_.settings.ratingPrompt);
    shell_.platform.device.launched.listen([this] { onInvoke(); });
    rating_.listen([](RatingEvent event) { traceEvent("rating", event); });
}

void Links::allowRatingPrompt(bool allowed) {
    if (rating_.isSupported())
        rating_.allowPrompt(allowed);
}

void Links::showRatingsPageNow() {
    if (rating_.isSupported())
        rating_.openRatingPage();
}

} // namespace pellivant

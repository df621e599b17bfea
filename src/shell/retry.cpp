#include "shell/retry.h"

#include "platform/stage.h"

#include <algorithm>

namespace pellivant {

namespace {

constexpr Milliseconds longestDelay = 60'000;

} // namespace

void Retry::schedule(Action attempt) {
    owner_.stage().clear(waiting_);
    // An interval that ends itself, since a timeout would keep the stage busy for as long as the service is down.
    waiting_ = owner_.every(delay_, [this, attempt = std::move(attempt)] {
        owner_.stage().clear(waiting_);
        attempt();
    });
    delay_ = std::min(2 * delay_, longestDelay);
}

void Retry::succeeded() {
    owner_.stage().clear(waiting_);
    delay_ = firstDelay_;
}

} // namespace pellivant

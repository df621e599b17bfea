#pragma once

#include "platform/clip.h"

namespace pellivant {

/// Tries something again, after a delay that doubles with each failure in a row.
class Retry {
public:
    Retry(Clip& owner, Milliseconds firstDelay) : owner_(owner), firstDelay_(firstDelay), delay_(firstDelay) {}

    /// In place of any attempt that is waiting.
    void schedule(Action attempt);
    void succeeded();

private:
    Clip& owner_;
    Milliseconds firstDelay_;
    Milliseconds delay_;
    TimerId waiting_ = 0;
};

} // namespace pellivant

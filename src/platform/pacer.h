#pragma once

#include "platform/stage.h"

#include <algorithm>
#include <utility>

namespace pellivant {

/// Keeps a stage in step with a real clock.
class Pacer {
public:
    /// Of a stall or a suspension, only this much beyond the next timer is made up for.
    static constexpr Milliseconds longestStall = 200;

    Pacer(Stage& stage, Milliseconds now) : stage_(stage), last_(now) {}

    void catchUp(Milliseconds now) {
        const Milliseconds passed = now - std::exchange(last_, now);
        stage_.advance(std::min(passed, stage_.timeToNext().value_or(passed) + longestStall));
    }

    /// For ever, if nothing waits.
    std::optional<Milliseconds> timeToSleep(Milliseconds now) const {
        const auto next = stage_.timeToNext();
        return next ? std::optional(std::max(0.0, last_ + *next - now)) : std::nullopt;
    }

private:
    Stage& stage_;
    Milliseconds last_;
};

} // namespace pellivant

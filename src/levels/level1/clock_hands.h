#pragma once

#include "framework/prop.h"

namespace pellivant::level1 {

/// Three hands `d1` to `d3`, each to be tapped so many times in an unbroken run. The runs may come in any order.
/// A wrong tap spoils the entry until the clock is shown anew.
struct ClockHands {
    std::vector<int> taps;
    Condition gate;
    FlagRef solved;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level1

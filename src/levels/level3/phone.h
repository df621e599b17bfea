#pragma once

#include "framework/prop.h"

#include <vector>

namespace pellivant::level3 {

/// The telephone's keys `m1` to `m10` and its screen `mm`. The right number brings a call, and the answered call a
/// clue.
struct Phone {
    std::vector<int> number; ///< the numbers in its keys' names; `m10` is 0
    Condition gate;
    FlagRef dialled;
    FlagRef answered;
    FlagRef clueSeen;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level3

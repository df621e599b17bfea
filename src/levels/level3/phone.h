#pragma once

#include "framework/prop.h"

#include <string>

namespace pellivant::level3 {

/// The telephone's keys `m1` to `m10` and its screen `mm`. The right number brings a call, and the answered call a
/// clue.
struct Phone {
    std::string number; ///< the names of its keys, run together
    Condition gate;
    FlagRef dialled;
    FlagRef answered;
    FlagRef clueSeen;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level3

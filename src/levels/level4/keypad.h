#pragma once

#include "framework/prop.h"

#include <string>

namespace pellivant::level4 {

/// The keys `n1` to `n9`, the clear key `canclebtn` and the display `txt`. The key `n0` is dead.
/// It is found at rest whenever it is shown, even after it has accepted its code.
struct Keypad {
    std::string code;
    Condition gate;
    FlagRef opened;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level4

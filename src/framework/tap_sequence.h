#pragma once

#include "framework/prop.h"

#include <string>
#include <vector>

namespace pellivant {

/// A lock of buttons that opens if the very first taps after the clip is shown are its code.
struct TapSequence {
    int buttons = 0;
    std::vector<int> code; ///< the numbers in the buttons' names
    Condition gate;
    FlagRef solved;
    std::string prefix = "d"; ///< the buttons are d1, d2, ...
    Role respond;             ///< what a button does at a tap
    Action then;              ///< at the solving tap

    void operator()(Prop& prop) const;
};

} // namespace pellivant

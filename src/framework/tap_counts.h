#pragma once

#include "framework/prop.h"

#include <string>
#include <vector>

namespace pellivant {

/// A lock that wants each of its buttons tapped exactly so often, in any order. The counts only grow, so a wrong tap
/// spoils the entry until the clip is shown anew.
struct TapCounts {
    std::vector<int> taps;
    Condition gate;
    FlagRef solved;
    std::string prefix = "d";                            ///< the buttons are d1, d2, ...
    bool unbroken = true;                                ///< each button's taps must follow one another
    Role respond = [](Clip& button) { button.play(2); }; ///< what a button does at a tap

    void operator()(Prop& prop) const;
};

} // namespace pellivant

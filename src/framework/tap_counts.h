#pragma once

#include "framework/prop.h"
#include "framework/response.h"

#include <string>
#include <vector>

namespace pellivant {

/// A lock that wants each of its buttons tapped exactly so often, in any order. The counts only grow, so a wrong tap
/// spoils the entry until the clip is shown anew.
struct TapCounts {
    /// How the entry stands at a tap.
    struct Tap {
        int count = 0;       ///< how often this button has now been tapped
        bool spoilt = false; ///< whether a run of taps has been broken, so that the entry cannot open the lock
    };

    std::vector<int> taps;
    Condition gate;
    FlagRef solved;
    std::string prefix = "d"; ///< the buttons are d1, d2, ...
    bool unbroken = true;     ///< each button's taps must follow one another
    /// What a button does at a tap.
    Response<Tap> respond = [](Clip& button) { button.play(2); };
    Role broken; ///< what each button does at the tap that breaks a run, after that button's `respond`

    void operator()(Prop& prop) const;
};

} // namespace pellivant

#pragma once

#include "framework/prop.h"

namespace pellivant::level5 {

/// Cards to be turned up two at a time: first `m1` and `m2`, then `m3` and `m4`, and so on. Any other two turn back, as
/// all do until the gate holds. The cards lie face down again whenever the clip is shown.
struct OrderedPairs {
    int pairs = 0;
    Condition gate;
    FlagRef solved;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level5

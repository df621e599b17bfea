#pragma once

#include "framework/prop.h"

#include <vector>

namespace pellivant::level4 {

/// Opens when each of the diamonds `m1`, `m2`, ... has been tapped exactly so often. The counts only grow.
struct DiamondBox {
    std::vector<int> taps;
    Condition gate;
    FlagRef solved;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level4

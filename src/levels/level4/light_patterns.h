#pragma once

#include "framework/prop.h"

#include <vector>

namespace pellivant::level4 {

/// The full bulb board: each of the buttons `m1`, `m2`, ... makes the bulbs `bb` show a pattern.
struct LightPatterns {
    std::vector<FlagRef> seen;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level4

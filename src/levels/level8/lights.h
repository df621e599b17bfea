#pragma once

#include "framework/prop.h"

#include <vector>

namespace pellivant::level8 {

/// The switches `a1` and `a2`. When both are on, the clip lights up.
struct Lights {
    std::vector<FlagRef> switches;
    FlagRef lit;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level8

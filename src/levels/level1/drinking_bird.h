#pragma once

#include "framework/prop.h"

namespace pellivant::level1 {

/// A toy bird `s1` that bows at each tap on `a1`. With its beak down it drinks, if there is anything to drink.
struct DrinkingBird {
    Condition served;
    FlagRef drunk;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level1

#pragma once

#include "framework/item.h"
#include "framework/prop.h"

namespace pellivant::level1 {

/// Borrows the lighter, and counts as lit once its flame has caught.
struct Candle {
    ItemId lighter = 0;
    FlagRef lit;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level1

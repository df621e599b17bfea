#pragma once

#include "framework/item.h"
#include "framework/prop.h"

namespace pellivant::level8 {

/// Offers the pictures `a1` to `a3`. Whichever is chosen becomes the item, and the other two stay.
struct OneOfThree {
    ItemId item = 0;
    Count* choice = nullptr;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level8

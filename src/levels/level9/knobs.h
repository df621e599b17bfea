#pragma once

#include "framework/item.h"
#include "framework/prop.h"

namespace pellivant::level9 {

/// The knobs `a1` to `a4` on frame 2 turn ten degrees at a tap. With all upright, the child `opening` of frame 3 plays,
/// and the box rests on frame 4. The knobs start anew whenever the box is shown.
struct Knobs {
    FlagRef solved;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level9

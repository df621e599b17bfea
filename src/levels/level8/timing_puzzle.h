#pragma once

#include "framework/prop.h"

namespace pellivant::level8 {

/// Four indicators `b1` to `b4` run round. A tap on `a1` to `a4` copies what its indicator shows at that moment, and
/// stops it for good if that is the right picture.
struct TimingPuzzle {
    Condition gate;
    FlagRef solved;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level8

#pragma once

#include "framework/prop.h"

namespace pellivant::level8 {

/// Wants six taps on `d1` and nine on `d2`, either button first. A wrong tap is undone only by leaving.
struct SequenceBox {
    Condition gate;
    FlagRef solved;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level8

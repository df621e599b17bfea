#pragma once

#include "framework/prop.h"

namespace pellivant::level7 {

/// Buttons `d1`, `d2`, ... that glow at a tap. It opens if the very first taps are the answer.
struct ClickSequence {
    int buttons = 0;
    std::string answer; ///< the names of its buttons, run together
    Condition gate;
    FlagRef solved;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level7

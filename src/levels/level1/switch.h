#pragma once

#include "framework/prop.h"

namespace pellivant::level1 {

/// A button or handle that moves at a tap, and sets the clip going a moment later. Input stays on meanwhile; the wait
/// belongs to the clip, so nothing comes of it if the player has left.
struct Switch {
    std::string child;
    std::string moves; ///< the child that shows it being worked
    FlagRef worked;
    Milliseconds wait = 0;
    Opening opening;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level1

#pragma once

#include "framework/prop.h"

#include <string>

namespace pellivant::level8 {

/// Five pieces, to be carried from the first of three pegs to the last: one at a time, and never onto a smaller one.
/// The slots `m1` to `m15` are five to a peg, bottom first. Frame 1 is an empty slot; 2 to 6 are ever smaller pieces.
struct Tower {
    FlagRef solved; ///< set as the last piece lands
    std::string leadsTo;
    /// A child on the tower's frame that plays once, from its start, as the cover before the tower gives way, and is
    /// found at its end on every later visit.
    std::string shutter;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level8

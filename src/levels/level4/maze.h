#pragma once

#include "framework/prop.h"

namespace pellivant::level4 {

/// After a tap on `w1`, the balls `d1` to `d3` are led one by one through the walls `maze_mc` into the goal `ends`.
/// A ball that has been pressed becomes `dot_mc`, and heads for the pointer whether or not the finger is still down.
/// Every visit starts from the first ball.
struct Maze {
    FlagRef started; ///< only the room copy remembers this
    FlagRef solved;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level4

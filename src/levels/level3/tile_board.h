#pragma once

#include "framework/prop.h"

#include <array>

namespace pellivant::level3 {

/// The child `board`: cells `m1` to `m24`, numbered down its six columns, and the arrows `r1` to `r4`, which move the
/// selected tile into an empty neighbour. The tiles start anew whenever it is shown.
struct TileBoard {
    static constexpr int rows = 4;
    static constexpr int columns = 6;

    /// The tiles of the two outer columns, from the top. All between them is empty.
    struct Layout {
        std::array<int, rows> left;
        std::array<int, rows> right;
    };

    Layout start;
    Layout goal;
    FlagRef solved;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level3

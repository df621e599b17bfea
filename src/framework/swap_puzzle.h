#pragma once

#include "framework/prop.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pellivant {

/// Whether the tile numbered `from` may change places with the tile `to`. Tiles count from 1.
using Neighbours = std::function<bool(int from, int to)>;

/// Left and right, in rows of this length.
Neighbours inRows(int length);
/// Left, right, above and below.
Neighbours inGrid(int columns);

/// A board of tiles `m1`, `m2`, ..., each showing a face. Two neighbours that are tapped one after the other slide past
/// each other. The tiles are places: they snap home, and only their faces are exchanged.
/// The board starts anew whenever the clip is shown, and is tested after each swap.
struct SwapPuzzle {
    std::vector<int> frmArr;  ///< the faces at the start
    std::vector<int> crctArr; ///< the faces that solve it; 0 accepts any
    Neighbours nextArr;
    Condition gate;
    FlagRef solved;
    Opening opening;
    Milliseconds opensAfter = 0;

    /// The face of an empty cell, on a board where pieces move only into those.
    std::optional<int> emptyFace;
    /// A slide puzzle: one tap sends a piece into the empty cell beside it.
    bool slidesAtOneTap = false;
    /// A second tap that starts no swap drops the selection after this long. Without it the selection stays.
    std::optional<Milliseconds> deselectsAfter;
    bool testsOnDeselecting = false; ///< that tap tests the board too
    bool raisesTappedTile = false;
    Glow glow;
    Action then; ///< after the solving swap

    void operator()(Prop& prop) const;
};

} // namespace pellivant

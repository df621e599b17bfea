#pragma once

#include "framework/prop.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pellivant {

/// Whether the tile numbered `from` may change places with the tile `to`. Tiles count from 1.
using Neighbours = std::function<bool(int from, int to)>;
/// The tile to which the arrow numbered `arrow` sends the tile `from`, if any.
using Steering = std::function<std::optional<int>(int from, int arrow)>;

/// Left and right, in rows of this length.
Neighbours inRows(int length);
/// Left, right, above and below.
Neighbours inGrid(int columns);

/// A board of places `m1`, `m2`, ..., each showing a face. Two neighbours that are tapped one after the other slide
/// past each other. The places stay where they are, and only their faces are exchanged. The board keeps its faces
/// itself and the pictures follow them. It starts anew whenever the clip is shown, and is tested after each swap.
struct SwapPuzzle {
    std::vector<int> frmArr;  ///< the faces at the start
    std::vector<int> crctArr; ///< the faces that solve it; 0 accepts any
    Neighbours nextArr;
    Condition gate;
    FlagRef solved;
    Opening opening;
    Milliseconds opensAfter = 0;

    std::string tiles = "m"; ///< the places, which take the taps and show a face as their frame
    /// Pieces `<pieces>1`, `<pieces>2`, ... that travel between the places in place of faces: face N is piece N, and
    /// the art draws the pieces where `frmArr` puts them, which is how a room copy shows them too.
    std::string pieces;
    /// The face of an empty cell, on a board where pieces move only into those. A piece slides into one alone.
    std::optional<int> emptyFace;
    /// A slide puzzle: one tap sends a piece into the empty cell beside it.
    bool slidesAtOneTap = false;
    /// Arrows that send the selected tile where `steer` says; the first is arrow 1. A tap on a tile then only selects
    /// it, and the selection goes with the tile.
    std::vector<std::string> arrows;
    Steering steer;
    /// A second tap that starts no swap drops the selection, whose glow goes after this long. Without it the selection
    /// stays.
    std::optional<Milliseconds> deselectsAfter;
    bool testsOnDeselecting = false; ///< that tap tests the board too
    bool raisesTappedTile = false;
    double slideSeconds = 0.4;
    bool slideHoldsOnlyTheBoard = false; ///< the rest of the level takes taps while tiles slide
    Glow glow;
    Action then; ///< after the solving swap

    void operator()(Prop& prop) const;
};

} // namespace pellivant

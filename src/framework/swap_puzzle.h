#pragma once

#include "framework/prop.h"

#include <functional>
#include <optional>
#include <string>
#include <variant>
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

// How a move is chosen.

/// A tap selects a tile, and a tap on a neighbour changes their places. On a board with a gap only a tile that has an
/// empty neighbour can be selected, and it moves only into one.
struct TwoTaps {
    Neighbours nextArr; ///< the rules' neighbour table
    /// A second tap that starts no move drops the selection, whose glow goes after this long. Without it the selection
    /// stays until its move.
    std::optional<Milliseconds> deselectsAfter;
    bool testsOnDeselecting = false; ///< that tap tests the board too
};

/// A tap sends a tile into the gap beside it.
struct OneTap {
    Neighbours nextArr; ///< the rules' neighbour table
};

/// A tap selects a tile, and the arrows send it where `steer` says, into an empty cell on a board with a gap. The
/// selection goes with the tile.
struct Arrows {
    std::vector<std::string> names; ///< the first is arrow 1
    Steering steer;
};

// How the pictures follow.

/// The places show their faces as their frames. A move slides the two past each other, and they go back home with
/// their faces exchanged.
struct FaceTiles {
    std::string tiles = "m"; ///< the places `<tiles>1`, `<tiles>2`, ...
    bool raisesTappedTile = false;
};

/// Pieces `<pieces>1`, `<pieces>2`, ... travel between the places, which take the taps and stay where they are: face N
/// is piece N. The art draws each piece where the start faces put it, which is how a room copy shows them too.
struct TravellingPieces {
    std::string places;
    std::string pieces;
};

/// A board of places, each showing a face, that change their faces by moves. The board keeps its faces itself and
/// the pictures follow them. It starts anew whenever the clip is shown, and is tested after each move.
struct SwapPuzzle {
    std::vector<int> frmArr;  ///< the rules' faces at the start
    std::vector<int> crctArr; ///< the rules' faces that solve it; 0 accepts any
    /// The face of a gap, on a board whose tiles move only into gaps.
    std::optional<int> emptyFace;
    std::variant<TwoTaps, OneTap, Arrows> moves;
    std::variant<FaceTiles, TravellingPieces> pictures;
    Glow glow; ///< of a selected tile, and of the one that it changes places with
    double slideSeconds = 0.4;
    bool slideHoldsOnlyTheBoard = false; ///< the rest of the level takes taps while tiles slide

    Condition gate;
    FlagRef solved;
    Opening opening;
    Milliseconds opensAfter = 0;
    Action then; ///< after the solving move

    void operator()(Prop& prop) const;
};

} // namespace pellivant

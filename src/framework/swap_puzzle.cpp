/*
 * Makes the neighbour tests that the rules of a swap puzzle take, and attaches to the clip the
 * board that runs the puzzle.
 */
#include "framework/swap_puzzle.h"

#include "framework/swap_board.h"

namespace pellivant {

Neighbours inRows(int length) {
    // In rows of 5, tiles 5 and 6 differ by 1 but lie in rows 0 and 1, so they are no neighbours.
    return [length](int from, int to) { return std::abs(from - to) == 1 && (from - 1) / length == (to - 1) / length; };
}

Neighbours inGrid(int columns) {
    return [columns, inRow = inRows(columns)](int from, int to) {
        return inRow(from, to) || std::abs(from - to) == columns;
    };
}

void SwapPuzzle::operator()(Prop& prop) const {
    prop.clip.attach<swap::Board>(prop, *this);
}

} // namespace pellivant

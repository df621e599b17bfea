#pragma once

#include "framework/record.h"

namespace pellivant::level10 {

/// Level 10's progress. A thing is `taken` from its place, and `hit` when it is put where it belongs.
struct MyVar10 : Record {
    // The shapes are the honey cells: those held, and which have been found. All that is called bun is unused.
    RECORD_KEYS(Count, ShapeCount, BunCount);
    // obj14Num: the fruit dish has had its turn to join the strip
    RECORD_KEYS(Mark, shape1, shape2, shape3, shape4, shape5, shape6, obj14Num);
    // the solider is the pawn
    RECORD_KEYS(Flag, king_taken, queen_taken, solider_taken, board_taken, knife_taken, fruit1_taken, fruit2_taken,
                fruit3_taken, fruit4_taken, remote_taken, key_taken, finalkey_taken);
    // shape_hit and fruit_hit: the whole set is in place
    RECORD_KEYS(Flag, shape1_hit, shape2_hit, shape3_hit, shape4_hit, shape5_hit, shape6_hit, shape_hit, bun_hit,
                bun1_hit, bun2_hit, fruit_hit, fruit1_hit, remote_hit, fruit2_hit, fruit3_hit, fruit4_hit, knife_hit,
                king_hit, queen_hit, solider_hit, key_hit);
    // click1: the basket is open; the others only belong to the format
    RECORD_KEYS(Flag, click1, click2, click3, click4, click5, click6, click7, click8, click9, click10, click11, click12,
                click13, click14);
    // A colour: that flower has been seen. ftriangle, striangle: the first and second glass panel have.
    // Solved locks: kqs is the rook (king, queen, soldier), star the butterfly case, round the snail box, and num42 the
    // strongbox.
    RECORD_KEYS(Flag, red, violet, pink, yellow, flowerdone, num999, num999know, kqs, welcomeknow, welcomedone,
                ftriangle, striangle, star, round, arrowknow, num42, fruitdone);
};

} // namespace pellivant::level10

#pragma once

#include "framework/record.h"

namespace pellivant::level9 {

/// Level 9's progress. The keys about shapes and buns, obj12Num, puzzle4 and click6, 9, 10 and 16 belong to the
/// record's format but are never set.
struct MyVar9 : Record {
    // Hearts held, and which have been picked up
    RECORD_KEYS(Count, HeartCount);
    RECORD_KEYS(Mark, heart1, heart2, shape3, shape4, shape5, bun1, bun2, obj12Num);
    // Items picked up
    RECORD_KEYS(Flag, pull_taken, knife_taken, candle_taken, coin1_taken, pot_taken, spanner_taken, wheel_taken,
                juck_taken, pot1_taken, pillow_taken, pillow1_taken, coin2_taken, hammer_taken, paper2_taken,
                paper_taken, wire_taken, coin3_taken, coin4_taken, finalkey_taken, key2_taken, hand1_taken, hand2_taken,
                mango_taken, seeds_taken, puchi_taken, wire1_taken, bigcoin_taken, firestick_taken, matchbox_taken,
                fcandle_taken);
    // Items put in their places, and the uses of hammer and knife
    RECORD_KEYS(Flag, pull_hit, hammer1_hit, puchi_hit, roundcoin_hit, wheel_hit, heart_hit, heart1_hit, heart2_hit,
                key_hit, hammer2_hit, hammer3_hit, wire_hit, pillow1_hit, spanner_hit, hand1_hit, hand2_hit, coin_hit,
                coin1_hit, coin2_hit, coin3_hit, coin4_hit, hammer4_hit, hammer5_hit, finalkey_hit, knife1_hit,
                paper_hit, fcandle_hit, knife2_hit, firestick_hit);
    // Lids opened and clues looked at
    RECORD_KEYS(Flag, click1, click2, click3, click4, click5, click6, click7, click8, click9, click10, click11, click12,
                click13, click14, click15, click16, click17, click18, click40);
    // one to three are the weather house's buttons; swap1 is the press's row of tiles and puzzle2 the settle's; puzzle1
    // is the lift, puzzle3 the peg board and rot the knobs; cc: the weather box has opened; fd: the beetle cabinet is
    // full; ff: the boot room has been seen; flower: all four caps are off. The rest are dial locks.
    RECORD_KEYS(Flag, one, two, three, swap1, num58, num96, colordone, puzzle1, puzzle2, cc, color3, arrowdone, num24,
                flower, flowerdone, num83, puzzle3, fd, rot, puzzle4, ff);
};

} // namespace pellivant::level9

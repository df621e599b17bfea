#pragma once

#include "framework/record.h"

namespace pellivant::level1 {

/// Level 1's progress. `Number3done` and `lighter_hit` belong to the record's format but are never set.
struct MyVar1 : Record {
    // Pieces held, and which have been picked up
    RECORD_KEYS(Count, FlowerCount, BatteryCount);
    RECORD_KEYS(Mark, flower1, flower2, flower3, flower4, flower5, battery1, battery2);
    // Items picked up: remote1 is the valve inside the remote, juck the jug, scrb the brush and bulb1 the lit bulb
    RECORD_KEYS(Flag, cup_taken, remote_taken, remote1_taken, coin1_taken, coin2_taken, coin3_taken, coin4_taken,
                jar1_taken, jar2_taken, jar3_taken, jar4_taken, jar5_taken, juck_taken, lemon_taken, lighter_taken,
                tap_taken, bulb_taken, bottle_taken, scrb_taken, bulb1_taken, key_taken, paper_taken);
    // Things opened; the remote opens in the order rclick, rclick2, rclick1, rclick3
    RECORD_KEYS(Flag, cupboard, cup, cupboard1, yellow, rclick, rclick1, rclick2, rclick3, remoteclick);
    // More of them, and locks solved: numberdone is the bed's lock, onedone the drink, four and five the boxes of four
    // and eight dials, ldd4793 the pillow's box; gg says that the bulb has lit
    RECORD_KEYS(Flag, symboldone, Number3done, numberdone, bed, onedone, four, five, dressclick, dressclick1, pink,
                bulb1, watertap, gg, pillow, ldd4793, swap, clock);
    // Clues seen: the paper, the sampler and the lit bulb
    RECORD_KEYS(Flag, paperclick, numberknow, bulbknow);
    // The coin box, the jar holder and the filled cup have come into the strip
    RECORD_KEYS(Mark, obj25Num, obj26Num, obj27Num);
    // Items put in their places; mug_hit is the jug poured into the cup
    RECORD_KEYS(Flag, flower1_hit, flower2_hit, flower3_hit, flower4_hit, flower5_hit, flower_hit, battery_hit,
                battery1_hit, battery2_hit, remote_hit, bottle_hit, scrb_hit, tap_hit, bulb_hit, lighter_hit,
                lighter1_hit, lighter2_hit, lighter3_hit, lighter4_hit, key_hit, coin1_hit, coin2_hit, coin3_hit,
                coin4_hit, jar1_hit, jar2_hit, jar3_hit, jar4_hit, jar5_hit, cup_hit, mug_hit, lemon_hit);
};

} // namespace pellivant::level1

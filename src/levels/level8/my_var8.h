#pragma once

#include "framework/record.h"

namespace pellivant::level8 {

/// Level 8's progress. The keys about wood, flowers, bottles, eggs and faces, and those of further shapes and wheels,
/// belong to the record's format but are never set.
struct MyVar8 : Record {
    using OneOfThree = CountFrom<1, 3>;

    // Pieces held, and which have been picked up
    RECORD_KEYS(Count, ShapeCount, WheelCount, WoodCount, FlowerCount, BottleCount);
    RECORD_KEYS(Mark, shape1, shape2, shape3, shape4, shape5, wheel1, wheel2, wheel3, wheel4, wheel5, wheel6, wood1,
                wood2, wood3, wood4, flower1, flower2, flower3, bottle1, bottle2, bottle3, bottle4, egg1, egg2, egg3,
                egg4, egg5, egg6, egg7);
    // Items picked up; redd_taken is the chosen one of three, and red says which
    RECORD_KEYS(Flag, finalkey_taken, paper1_taken, paper2_taken, paper3_taken, paper4_taken, paper5_taken,
                paper6_taken, paper7_taken, paper10_taken, box_taken, key_taken, magnet_taken, knife_taken, redd_taken);
    RECORD_KEYS(OneOfThree, red);
    // Items put in their places
    RECORD_KEYS(Flag, shape1_hit, shape2_hit, shape3_hit, shape4_hit, wheel1_hit, wheel2_hit, wheel3_hit, shape_hit,
                wheel_hit, face1_hit, face2_hit, face3_hit, face_hit, wood_hit, wood1_hit, wood2_hit, wood3_hit,
                wood4_hit, knife_hit, flower_hit, flower1_hit, flower2_hit, flower3_hit, bottle1_hit, bottle2_hit,
                bottle3_hit, bottle4_hit, bottle_hit, magnet_hit, finalkey_hit, key_hit);
    // The view from the window has been seen
    RECORD_KEYS(Flag, window);
    // Lids opened and papers turned over
    RECORD_KEYS(Flag, click1, click2, click3, click4, click5, click6, click7, click8, click9, click10, click11, click12,
                click13, click14, click15, click16, click17, click20, click21, click22, click40);
    // Locks solved: gioyd and style are the letter boxes, num24 the number box and num84 the window-code box;
    // puzzle is the tile board, puzzle1 the tower, puzzle2 the timing puzzle and leftright the sequence box
    RECORD_KEYS(Flag, bird, gioyd, colordone, hand, square, num24, num84, puzzle, puzzle1, puzzle2, flower, style,
                leftright);
    // The two switches, and both
    RECORD_KEYS(Flag, light1, light2, light);
};

} // namespace pellivant::level8

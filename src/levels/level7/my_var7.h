#pragma once

#include "framework/record.h"

namespace pellivant::level7 {

/// Level 7's progress. A thing is `taken` from its place, and `hit` when it is put where it belongs.
/// Keys that the level never names only belong to the format.
struct MyVar7 : Record {
    // the pieces held
    RECORD_KEYS(Count, DiceCount, ShellCount, RoundCount, EggCount, ArrowCount, ShapeCount);
    // the pieces picked up
    RECORD_KEYS(Mark, shell1, shell2, shell3, dice1, dice2, dice3, dice4, round1, round2, round3, round4, arrow1,
                arrow2, arrow3, arrow4, shape1, shape2, shape3, egg1, egg2, egg3, egg4);
    // egg is the egg basket, blue the blue tin, box the peep box, wood the marble run and box1 the wheel box
    RECORD_KEYS(Flag, stick_taken, stick1_taken, spanner_taken, paper2_taken, paper3_taken, paper4_taken, egg_taken,
                box_taken, wood_taken, arrow1_taken, arrow2_taken, ball_taken, jar_taken, box1_taken, blue_taken,
                paper1_taken, finalkey_taken);
    // fun: the line puzzle has been touched; lord: the stick is in the peep box; green: the arrows
    RECORD_KEYS(Flag, fun, dice1_hit, dice2_hit, dice_hit, shell_hit, shell1_hit, shell2_hit, wheel_hit, round_hit,
                round1_hit, round2_hit, round3_hit, round4_hit, arrow_hit, arrow1_hit, arrow2_hit, arrow3_hit,
                arrow4_hit, egg1_hit, egg2_hit, egg3_hit, egg4_hit, egg_hit, stick1_hit, spanner_hit, green_hit,
                lord_hit, ball_hit, jar_hit, green1_hit, green2_hit);
    // lids opened and papers turned over
    RECORD_KEYS(Flag, click1, click2, click3, click4, click5, click6, click7, click8, click9, click10, click11, click12,
                click13, click14, click15, click16, click17, click18, click20, click22);
    // solved: f4, f7, f17, f22, f24, f13, f26, f31, f9, f18 and the wheel box
    RECORD_KEYS(Flag, num95, shapedone, rounddone, stardone, maskdone, countclick, ballmove, colordone, linedone, swap1,
                puzzle);
    // seen: the four stars, the tide picture, the last mask; reach: the two tracks, and the paper behind them
    RECORD_KEYS(Flag, jar1, jar2, jar3, jar4, clue, maskk, reach1, reach3, reach2);
};

} // namespace pellivant::level7

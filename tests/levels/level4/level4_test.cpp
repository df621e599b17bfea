/*
 * Drives the level's puzzles with scripts and checks what they refuse, what they remember and what
 * leaving them undoes. Most tests reach their puzzle with playUntilStep, which leaves the items
 * and flags of the walkthrough so far in place; two plant a saved record instead. Manual pace is
 * switched on right before an input whose delayed effect matters, so that the script can leave,
 * save or look in between. Positions matter in the maze and bulb tests, which steer or tap by
 * coordinates.
 */
#include "support/every_level.h"

namespace pellivant {
namespace {

// Items 1 and 2 are the counted icons. The hasty release setting here matches the behaviour tested
// with md2 below.
PELLIVANT_TEST_LEVEL(.number = 4, .slot = 1, .store = "pellivant4", .keys = 114,
                     .counted = {{1, "IconCount1", series("bulb_taken#", 8), series("bulb_hitted#", 8)},
                                 {2, "IconCount2", series("star_taken#", 4), series("star_hitted#", 4)}},
                     .ignoresHastyReleases = true);

using Level4 = Playing;

TEST_F(Level4, TheMazesWallsHoldAndLeavingStartsItAnew) {
    play(R"(open 1
            new
            tap m2
            tap w1
            down d1
            move 298,145
            frames 90
            up
            expect not armed d2)");
    // The pointer is held at x 298 for 90 frames, so a ball that ignored the walls would have
    // passed 418 by then.
    EXPECT_GT(clip("dot_mc").position().x, 418) << "the ball went through the wall before the goal";
    play(R"(tap Down_btn
            expect frame copy_f10 2
            tap m2
            expect frame door 1)");
}

TEST_F(Level4, ABallThatReachesTheStarRestsInTheBarBesideIt) {
    // The ball trails the held pointer, so each leg is a move followed by enough frames to arrive
    // before the next turn. Cutting a leg short would make the ball leave the corridor's line and
    // stop at a wall.
    run("open 1; new; tap m2; tap w1; down d1; move 778,225; frames 23; move 778,385; frames 23; move 538,385");
    run("frames 33; move 538,305; frames 13; move 378,305; frames 23; move 378,145; frames 23; move 298,145");
    run("frames 13; up; settle; expect shown d1; expect not armed d1; expect armed d2");
    EXPECT_EQ(clip("d1").position(), (Point{340, 65}));
}

// The coordinates pick the visible bit of each bulb. The door's frame changes while the taken flag
// stays false, so this tap uncovers the bulb and does not collect it.
TEST_F(Level4, ATapOnAPeekingBulbMovesWhatHidesItAside) {
    // The tip of the bulb over the magazines, and the part of the other that shows past the pillow's corner.
    play(R"(open 1
            new
            tap Right_btn
            tap m8
            tap 590,70
            expect frame door 14
            expect value bulb_taken8 false
            tap Down_btn
            tap Right_btn
            tap m19
            tap 236,430
            expect frame door 16
            expect value bulb_taken7 false)");
}

TEST_F(Level4, ASelectedTileWaitsForAnEmptyNeighbour) {
    playUntilStep(4, "Look at the sliding tiles");
    // The taps on m17 and m4 change nothing in m2. Only m8 does, leaving 5 in m2 and 1 in m8, and
    // leaving the close-up then puts the board back.
    play(R"(tap m11
            tap m1
            tap m2
            tap m17
            tap m4
            expect frame m2 1
            tap m8
            expect frame m2 5
            expect frame m8 1
            tap Down_btn
            tap m11
            expect frame m2 1)");
}

TEST_F(Level4, AGameSavedDuringTheSwitchContinuesInTheRoomWithItsArrows) {
    // The record names frame 16, a close-up, yet the game must come back in the room f1, which is
    // stored as 5.
    plant("pellivant4", {{"lastFrame", 16}, {"star_puzzle", true}, {"switch_click", true}});
    play(R"(open 1
            continue
            expect label f1
            expect value lastFrame 5
            expect frame lamp 2
            expect armed Left_btn
            expect not shown Down_btn)");
}

TEST_F(Level4, TheCdNeedsThePlayerOnAndTheBallsFallWithInputOff) {
    playUntilStep(4, "Back in the living room, switch the CD player on");
    // The disc is refused and stays in hand until w1 has been tapped. After w2 the view is back in
    // the room by frame 40 with its arrows still off, and the clue flag is not yet set even once
    // things settle.
    play(R"(tap Left_btn
            tap m14
            drag md7 ply
            expect holds 7
            tap w1
            drag md7 ply
            pace manual
            tap w2
            frames 40
            expect label f1
            expect not armed Left_btn
            settle
            expect not armed m14
            expect value balls_count_seen false)");
}

TEST_F(Level4, ClosingTheAnimalBoxBeforeItOpensLeavesInputOn) {
    playUntilStep(4, "Tap the animal box");
    // The item 3 is used up by the last dial tap itself, before the box opens. Closing the panel
    // in that gap must neither lose the opening nor leave the input off.
    play(R"(tap md4
            tap panel.w1
            tap panel.d1 x2
            tap panel.d2 x3
            tap panel.d3
            pace manual
            tap panel.d4 x4
            expect not holds 3
            tap panel.btn
            wait 1000
            tap md4
            expect armed panel.pt1)");
}

TEST_F(Level4, TheToysClueIsKeptByASaveRightAfterTheDrop) {
    playUntilStep(4, "In the living room, drag the pendrive");
    // Manual pace keeps the clue's animation from running before the resume, so the flag can only
    // come from the drop.
    play("tap Right_btn\ntap m16\npace manual\ndrag md11 lap");
    resume();
    play("expect value toys_clue_seen true");
}

TEST_F(Level4, AHastyReleaseIsIgnoredAndTheNextOneCounts) {
    playUntilStep(4, "In the nursery, drag the four stars");
    // The second release follows the first drop too quickly and does not count, but the star is
    // not sent back to the bar: a press and release on ss alone then places it.
    play(R"(tap Right_btn x2
            tap m22
            pace manual
            drag md2 ss
            down md2
            move ss
            up
            wait 200
            expect value star_hitted2 false
            down ss
            up
            expect value star_hitted2 true)");
}

TEST_F(Level4, TheFinishedSkyIsSeenBeforeItLiftsAndOpensEvenIfLeft) {
    playUntilStep(4, "In the nursery, drag the four stars");
    // The fourth star sets all_stars_hit at once, while ss still rests at frame 1 a second later.
    // Leaving in that pause must not cancel the opening, which is found done at frame 14.
    play(R"(tap Right_btn x2
            tap m22
            drag md2 ss
            drag md2 ss
            drag md2 ss
            pace manual
            drag md2 ss
            wait 1000
            expect value all_stars_hit true
            expect frame ss 1
            tap Down_btn
            pace auto
            tap m22
            expect frame ss 14)");
}

TEST_F(Level4, AnOvershotDiamondNeedsAFreshVisit) {
    playUntilStep(4, "On the purple jewel box");
    play(R"(tap m24
            tap m4 x2
            tap m1 x4
            tap m2 x3
            tap m3 x5
            expect value white_roll_clue_used false
            tap Down_btn)");
    // Playing on from the same step succeeds only if leaving has put the dials back to their
    // starting faces.
    playFromStep(4, "On the purple jewel box");
}

TEST_F(Level4, TheKeypadWantsBothPapersRead) {
    playUntilStep(4, "Unfold both blue papers");
    // Only one paper has been unfolded, so the code is judged and refused. Of the keys 2, 7, 0, 2,
    // 9 the 0 adds no digit, which gives 2729; the next key then starts a fresh entry.
    play(R"(tap md12
            tap panel.w1
            tap panel.btn
            tap Left_btn x2
            tap m4
            tap n2
            tap n7
            tap n0
            tap n2
            tap n9
            expect text txt 2729
            expect value num_lock_opened false
            tap n5
            expect text txt 5
            tap canclebtn
            expect text txt)");
}

TEST_F(Level4, TheLastSecondWritesNothingAndEndsOnce) {
    plant("pellivant4", {{"lastFrame", 4}, {"num_lock_opened", true}});
    play(R"(open 1
            pace manual
            tap loadbtn
            until value gameStatus true
            tap m4
            key
            expect not armed Down_btn)");
    // The planted record has been erased when the level ends, and neither the tap nor the key
    // pressed afterwards may write a new one.
    EXPECT_TRUE(stored("pellivant4").is_null());
    play(R"(until label finalpages
            tap again_btn
            wait 2000
            expect label playpage
            expect frame loadbtn 2)");
}

} // namespace
} // namespace pellivant

/*
 * Exercises the level's containers, locks, track, pin drawing and fountain with scripts split at
 * semicolons. Most tests play the walkthrough up to a named step and then depart from it; a few
 * start a new game to show that a correct answer is refused before its clue is seen. Resumes in
 * the middle of a change check that item counts and placed pieces come back from the save. The
 * track tests depend on the number and direction of the nudges, so their order must be kept.
 */
#include "support/every_level.h"

namespace pellivant {
namespace {

// A track's handle must fit inside its narrow bounds, and the star casket's dials also turn in the room.
PELLIVANT_TEST_LEVEL(.number = 7, .slot = 6, .store = "pellivant7", .keys = 142,
                     .counted = {{1, "DiceCount", series("dice#", 2), series("dice#_hit", 2)},
                                 {2, "ShellCount", series("shell#", 2), series("shell#_hit", 2)},
                                 {7, "RoundCount", series("round#", 4), series("round#_hit", 4)},
                                 {10, "EggCount", series("egg#", 4), series("egg#_hit", 4)}},
                     .smallTargets = {"door.track.b1", "copy_f22.d1", "copy_f22.d2", "copy_f22.d3", "copy_f22.d4"},
                     .untrackedItems = {9, 12});

class Level7 : public Playing {};

TEST_F(Level7, TheBasketsIconShowsTheEggsLeftInIt) {
    playUntilStep(7, "Undo the oven door");
    // One egg is taken before the resume and one after opening the icon, so the picture on the
    // item has to be rebuilt from the saved flags.
    run("tap Left_btn; tap mv17; drag md8 door.hit; tap egg; tap md9; tap egg_2");
    resume();
    run("expect shown inBasket1; expect not shown inBasket2");
}

TEST_F(Level7, TheTinsIconShowsItOpenWithTheTokensLeftInIt) {
    playUntilStep(7, "Open the blue tin");
    run("expect shown md12.shut; expect not shown md12.open");
    // Only round_3 is taken, and just its token may be gone from the icon after the resume.
    run("tap md12; tap panel.click; tap round_3; tap panel.btn");
    resume();
    run("expect not shown md12.shut; expect shown md12.open; expect shown inTin1; expect not shown inTin3");
}

TEST_F(Level7, TheLetterBoardNumbersTheTapsAndForgetsThemWhenLeft) {
    playUntilStep(7, "The fish in the letter");
    run("tap md5; tap panel.click1; tap panel.btn; tap Right_btn; tap mv22; tap d12; tap d1; expect not shown slip");
    // A letter shows its place in the order plus one: d12 was first and shows 2, d1 second and
    // shows 3. Tapping d12 again does not renumber it but brings up the slip.
    run("tap d12; expect frame d12 2; expect frame d1 3; expect frame d2 1; expect shown slip");
    run("tap Down_btn; tap mv22; expect frame d12 1; expect not shown slip; tap d2; tap d1; tap d3; tap d4");
    // The fifth letter shows frame 6 and completes the try. The order was wrong, so the slip
    // appears, and leaving clears the board for the right order.
    run("expect not shown slip; tap d5; expect frame d5 6; expect shown slip; tap Down_btn; tap mv22");
    run("tap d1; tap d2; tap d3; tap d4; tap d5; expect value countclick true");
}

TEST_F(Level7, TheFountainShowsTheTokensAndEggsThatItHolds) {
    playUntilStep(7, "Give the fountain");
    run("tap Up_btn; tap mv13; drag md7 door.hit; drag md7 door.hit");
    // Two tokens fill the first two seats, and the resume must show the same two. Eggs go in only
    // after four tokens and md14, and the room copy shows the first nest filled as well.
    run("expect frame seat1 2; expect frame seat2 2; expect frame seat3 1");
    resume();
    run("expect frame seat2 2; expect frame seat3 1; drag md7 door.hit; drag md7 door.hit; drag md14 door.hit");
    run("drag md10 door.hit; expect frame nest1 2; expect frame nest2 1; tap Down_btn; expect frame copy_f21.nest1 2");
}

TEST_F(Level7, LocksRefuseTheirAnswersUntilTheClueIsSeen) {
    run("open 6; new; tap mv10; tap d1; tap d2 x3; tap d4 x2; expect value stardone false");
    // From face 2, nine more taps would reach 11; with seven faces the dial wraps to 4.
    run("tap d1 x9; expect frame d1 4; tap Down_btn; tap Up_btn; tap Right_btn");
    run("tap mv22; tap d1; tap d2; tap d3; tap d4; tap d5; expect value countclick false; tap Down_btn");
    run("tap mv19; tap d1 x2; tap d2 x5; tap d3 x3; tap d4 x6; expect value ballmove false");
}

TEST_F(Level7, TheCasketOpensUngatedInTheRoomAndTheFloatsCountOnTheirWayDown) {
    run("open 6; new; tap d1; tap d2 x3; tap d4 x2; expect value stardone true; tap mv10; tap box; tap Down_btn");
    run("tap mv2; tap Down_btn; tap Up_btn; tap Right_btn; tap mv19");
    // A float climbs for six taps and sinks for six, so the height reached after n taps returns
    // after 12 - n. The answer 2, 5, 3, 6 is therefore also met by 10, 7, 9, 6.
    run("tap d1 x10; tap d2 x7; tap d3 x9; tap d4 x6; expect value ballmove true");
}

TEST_F(Level7, ATryEndsOnReleaseOrStrayingOrTheWrongBranchButPausesAtAStop) {
    playUntilStep(7, "Tap the left die");
    // Letting go partway ends the try and puts the door back to frame 3. Straying sideways does
    // the same with the handle still held.
    run("tap d1; down b1; nudge 0,4 x5; up; expect frame door 3");
    run("tap d1; down b1; nudge -120,0; frames 2; expect frame door 3; up");
    // The handle glows while it is held, and no longer once a stop has let go of it.
    run("tap d1; down b1; nudge 0,4 x9");
    EXPECT_TRUE(clip("track.b1").glow());
    run("nudge 0,230");
    EXPECT_FALSE(clip("track.b1").glow());
    run("up; frames 2; expect frame track.ball 7");
    // After a stop the handle may be released and pressed again: the ball goes on from 7 to 8.
    run("down b1; nudge 0,4; frames 2; expect frame track.ball 8; up");
    // Steps back and forth during a hand-over neither restart it nor call it off.
    run("tap d1; down b1; nudge 0,4 x32; frames 4; nudge 0,-4 x3; nudge 0,4 x3; frames 2; expect shown ball1");
    // The counts 32, 30, 20 and 12 follow the right path. The final backward steps take the wrong
    // branch, where the solution goes forward, so the try ends without reach1.
    run("nudge 0,-4 x30; wait 300; nudge 0,4 x20; wait 300; nudge 0,-4 x12; wait 300; nudge 0,-4 x2");
    run("expect frame door 3; expect value reach1 false; up");
    playUntilStep(7, "Tap the right die");
    run("expect not armed d1; expect not shown s1; expect armed d2");
}

TEST_F(Level7, PastACornerTheBarGlowsBlueUntilItsWrongStepsAreTakenBack) {
    playUntilStep(7, "Tap the left die");
    // The glow's value exists only while the handle is held and following, so this may be called
    // only between down and up.
    const auto colour = [this] { return clip("track.b1").glow().value().colour; };
    run("tap d1; down b1; nudge 0,1 x12");
    const Colour following = colour();
    // 12 and 20 steps make the 32 that reach the first corner. Beyond it the way leads backwards,
    // so three more forward steps are wrong: the ball stays at frame 1 and the colour changes.
    run("nudge 0,1 x20; until shown ball1; nudge 0,1 x3; expect frame track.ball1 1");
    EXPECT_NE(colour(), following);
    run("nudge 0,-1 x3");
    EXPECT_EQ(colour(), following);
    run("nudge 0,-1 x2; expect frame track.ball1 2; up");
}

TEST_F(Level7, TheSmallestMoveOfTheHandleIsAStep) {
    playUntilStep(7, "Tap the left die");
    // The same step counts as with 4-pixel nudges lead to the end at one pixel each, so what
    // counts is the step and not its length.
    run("tap d1; down b1; nudge 0,1 x32; until shown ball1; nudge 0,-1 x30; until shown ball2");
    run("nudge 0,1 x20; until shown ball3; nudge 0,-1 x12; until shown ball4; nudge 0,1 x22; up");
    run("expect value reach1 true");
}

TEST_F(Level7, AStrokeEndsWhereverItIsReleasedAndMayTouchNoOtherPin) {
    playUntilStep(7, "Open the compass cabinet");
    // The trailing semicolon lets more commands be joined on directly. The part starts at d7 and
    // lacks d4 and d8, which the full drawing needs.
    const std::string rest =
        "move d7; move d2; move d1; move d5; move d6; move d11; move d10; move d14; move d15; move d16;";
    // Two separate strokes do not add up: this one covers d4 and d8, the next the remaining pins.
    // Starting at d3 touches a pin outside the figure and fails too. The last stroke passes d8
    // twice and ends away from the pins, and is accepted.
    run("tap Right_btn; tap mv24; tap click; down d4; move d8; move 900,400; up");
    run("down d7;" + rest + "up; expect value linedone false");
    run("down d3; move d4; move d8;" + rest + "up; expect value linedone false");
    run("down d8; move d4; move d8;" + rest + "move 900,400; up; expect value linedone true");
}

TEST_F(Level7, AGlowDoesNotOutliveItsCloseUpAndOneWrongLetterSpoilsTheWord) {
    // Leaving during the glow must not bring the close-up back or disturb the room once its time
    // runs out. Automatic pace returns before the restart, so the walkthrough that follows is not
    // held up.
    run("open 6; new; tap mv3; pace manual; tap m1; tap m1; tap Down_btn; wait 500; expect label main; pace auto");
    run("restart");
    playUntilStep(7, "The fish in the letter");
    run("tap md5; tap click1; tap panel.btn; tap Right_btn; tap mv22");
    run("tap d6; tap d1; tap d2; tap d3; tap d4; tap d5; expect value countclick false");
    run("pace manual; tap d1; tap Down_btn; wait 500; expect label f2");
}

TEST_F(Level7, TilesAlreadyInOrderCountAtADeselectingTap) {
    playUntilStep(7, "Open the hook letter");
    run("tap Left_btn; tap mv3; tap m1; tap m3; tap m2; tap m5; tap m3; tap m6; tap m4; tap m6");
    // The letter is read after the tiles were put in order, so reading it alone opens nothing.
    // Selecting and deselecting m1 makes the order be checked again.
    run("tap md13; tap click1; tap panel.btn; expect value swap1 false; tap m1 x2; expect armed blue");
}

TEST_F(Level7, AHastySecondDragMissesAndADraggedDieSurvivesASave) {
    playUntilStep(7, "Take the boat hook");
    // The second drag starts before the first drop has settled and is lost, leaving one die of
    // two. That die is then held during the resume and must still be on the icon.
    run("tap Left_btn; tap mv12; tap click1; down md1; move door.hit; up; down md1; move door.hit; up; settle");
    run("expect value dice2_hit false; expect text md1.gtxt 1; down md1; move 600,300");
    resume();
    run("expect text md1.gtxt 1; pace manual; drag md1 door.hit; expect value dice_hit true");
    resume();
    run("expect value dice_hit true; expect armed d1");
}

TEST_F(Level7, TheGreenCupboardOpensAfterASaveJustAfterTheSecondArrow) {
    playUntilStep(7, "In the kitchen, take the other arrow");
    run("tap Left_btn; tap mv11; tap click1; tap arrow2; tap Down_btn; tap mv14; tap click1; drag md11 door.hit");
    // green_hit is set by the drop itself, and the resume cuts off the opening. The cupboard has
    // to open on its own after loading.
    run("pace manual; drag md21 door.hit; expect value green_hit true");
    resume();
    run("settle; expect value green_hit true; expect armed ball");
}

TEST_F(Level7, TheFountainTakesItsGiftsInOrderAndSurvivesASaveAfterTheLastToken) {
    playUntilStep(7, "Give the fountain");
    // Egg and md14 are refused while seats are empty. The fourth token is then dropped under
    // manual pace, so that the resume comes before the fountain has reacted.
    run("tap Up_btn; tap mv13; drag md10 door.hit; drag md14 door.hit; expect value egg1_hit false; expect holds 14");
    run("drag md7 door.hit; drag md7 door.hit; drag md7 door.hit; pace manual; drag md7 door.hit");
    resume();
    run("expect value round_hit true; expect frame door a3");
}

TEST_F(Level7, TheMarbleRunsAgainEachTimeAndTheFinalKeySurvivesASaveInTheDoorway) {
    plant("pellivant7", {{"lastFrame", 38}, {"wood_taken", true}, {"ball_hit", true}, {"finalkey_taken", true}});
    run("open 6; continue; pace manual; tap md16; frames 30; expect not armed panel.btn; settle");
    // The key has already left the hand when the game is resumed, but the level has not ended. The
    // save must give it back, because dragging it a second time is the only way to finish here.
    run("expect frame panel.door 139; tap panel.btn; drag md20 door.hit; frames 10; expect not holds 20");
    resume();
    run("pace auto; drag md20 door.hit; expect label finalpages");
}

} // namespace
} // namespace pellivant

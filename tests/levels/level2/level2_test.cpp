/*
 * Tries level 2 off its straight path: codes entered too early, out of turn or with a tap too
 * many, and scenes that the player leaves or resumes before they have played out. Most tests play
 * up to a named step, then switch to manual pace where they must act in the middle of an
 * animation. What counts afterwards is that clues, items and input are all still there.
 */
#include "support/every_level.h"

namespace pellivant {
namespace {

PELLIVANT_TEST_LEVEL(.number = 2, .slot = 3, .store = "pellivant2", .keys = 120,
                     .counted = {{1, "StarCount", series("star#Num", 4), series("star#_hitted", 4)},
                                 {19, "RoundCount", series("round#Num", 4), series("round#_hitted", 4)}},
                     .ignoresHastyReleases = true);

class Level2 : public Playing {
protected:
    /// Taps `<prefix><number>` for each number.
    void tapEach(const std::string& prefix, std::initializer_list<int> numbers, Caller caller = Caller::current()) {
        for (const int number : numbers)
            play("tap " + prefix + std::to_string(number), caller);
    }
};

TEST_F(Level2, DialsStopOnTheirLastFaceAndOpenOnlyOnceTheirClueIsSeen) {
    const std::string code = "tap mv1\ntap d1 x2\ntap d2 x4\ntap d3 x6\ntap d4 x8\n";
    // Eight taps already bring d4 from frame 1 to its last, 9, so three more change nothing and
    // the code is still right. It is refused because mv14 has not been visited. The dials start
    // over when the close-up is reopened, so the same taps serve twice.
    play("open 3\nnew\n" + code + R"(tap d4 x3
            expect frame door.d4 9
            expect value LidDone false
            tap Down_btn
            tap Right_btn x2
            tap mv14
            tap Down_btn
            tap Left_btn x2
            )" +
         code + "expect armed pestkill");
}

TEST_F(Level2, TheScalesTipBackOnceTheMoonIsLiftedOut) {
    playUntilStep(2, "In the kitchen corner");
    play(R"(tap Right_btn
            expect frame scales 1
            tap mv16
            expect frame scales 1
            tap symbol2
            expect not frame scales 1
            tap Down_btn
            expect not frame scales 1)");
}

TEST_F(Level2, StarsGoInInOrderAndSurviveASaveInMidDrag) {
    playUntilStep(2, "Take the pencil");
    // mchit2 refuses a star while mchit1 is free, so the count stays at 2. The star lifted by
    // "down md1" has not been dropped when the game is resumed, and must still count as 1.
    play(R"(tap mv7
            drag md1 box1.mchit2
            expect text md1.stext 2
            drag md1 box1.mchit1
            down md1
            move 500,100)");
    resume();
    play(R"(expect frame box1 a3
            expect text md1.stext 1
            drag md1 box1.mchit2
            expect items
            tap Down_btn
            expect frame copy_f6 a5)");
}

TEST_F(Level2, TilesStayOnTheirRailAndLeavingDuringTheWinningSwapKeepsInputOn) {
    playUntilStep(2, "Unroll the scroll");
    play("tap md17\ntap open2\ntap panel.btn\ntap mv27");
    const double before = clip("door.s2").position().x;
    tapEach("hit", {4, 5, 4, 4, 4, 2});
    EXPECT_EQ(clip("door.s2").position().x, before);
    // These taps leave the puzzle one short of solved, so that hit6 starts the winning swap at
    // manual pace and Down_btn can interrupt it.
    tapEach("hit", {1, 2, 3, 4, 2, 3, 5, 6, 6, 7, 7, 8, 5});
    play(R"(pace manual
            tap hit6
            expect not armed hit1
            tap Down_btn
            wait 2000
            expect value ScrollDone true
            expect armed mv27)");
}

TEST_F(Level2, ASaveJustAfterTheFourthSymbolKeepsTheClue) {
    playUntilStep(2, "Put the sun");
    play(R"(tap mv3
            drag md10 box1.mchit1
            drag md9 box1.mchit1
            drag md8 box1.mchit1
            pace manual
            drag md11 box1.mchit1
            expect value Symbols_hitted true)");
    resume();
    play("expect value Symbols_hitted true\nexpect value SymbolClue true");
}

TEST_F(Level2, ThePadTakesOnlyItsFirstSixTapsAndASaveAsItLeadsOnGoesOnAtTheGlassBox) {
    playUntilStep(2, "Type 9");
    play("tap Right_btn x2\ntap mv17");
    // Tapping c4 c6 c3 c8 c5 c2 types the right code, 9 0 8 6 7 4. With c1 before them the paper
    // is full at 1 9 0 8 6 7 and the tap on c2 is dropped. A pad that kept the last six taps would
    // accept this line.
    tapEach("c", {1, 4, 6, 3, 8, 5, 2});
    // The paper holds a line as long as the code, struck out once full and wrong; a fresh showing brings a fresh sheet.
    play(R"(expect text typed 1 9 0 8 6 7
            expect shown spoilt
            expect value SymbolDone false
            tap Down_btn
            tap mv17
            expect text typed
            expect not shown spoilt
            pace manual)");
    tapEach("c", {4, 6, 3, 8, 5, 2});
    play("expect value SymbolDone true\nexpect not shown spoilt");
    resume();
    play("pace auto\nexpect label f21\nexpect armed glass1\ntap Down_btn\ntap mv17\nexpect label f21");
}

// Typed before its clue has been seen, the right code is not taken, yet not struck out as wrong either.
TEST_F(Level2, TheRightCodeBeforeItsClueIsNotStruckOut) {
    play("open 3\nnew\ntap Right_btn x2\ntap mv17\nexpect label f20");
    tapEach("c", {4, 6, 3, 8, 5, 2});
    play("expect text typed 9 0 8 6 7 4\nexpect not shown spoilt\nexpect value SymbolDone false");
}

TEST_F(Level2, TheLensComesBackEvenIfThePlayerLeavesFirst) {
    playUntilStep(2, "Drag the lens");
    // Down_btn is armed before md4 is back in the strip. The player leaves in that gap, and both
    // the lens and its clue must still arrive.
    play(R"(tap Right_btn
            tap mv8
            expect not shown afterglow
            pace manual
            drag md4 box1.mchit1
            until armed Down_btn
            expect not shown md4
            tap Down_btn
            settle
            expect value LensClue true
            expect shown md4
            tap mv8
            expect shown afterglow)");
}

TEST_F(Level2, TheBoardPanelRefusesAStageOutOfTurnOrWithAnExtraTap) {
    playUntilStep(2, "Open the wall cabinet");
    play("tap Left_btn\ntap mv6\ntap open3");
    // The first list belongs to the second stage; the other is the right set with c1 tapped twice.
    // Coming back by mv6 starts the stage afresh, without the wrong taps. The order within a stage
    // is free: 13 7 1 11 3 serves as well as 1 3 7 11 13.
    for (const auto& wrong : {std::initializer_list<int>{2, 6, 7, 8, 12}, {1, 1, 3, 7, 11, 13}}) {
        tapEach("c", wrong);
        play("expect value CrtCount1 0\ntap Down_btn\ntap mv6");
    }
    tapEach("c", {13, 7, 1, 11, 3});
    play("expect value CrtCount1 1\nexpect not holds 16\nexpect frame c7 1");
}

TEST_F(Level2, TheRoomShowsHowFarTheBoardPanelHasGot) {
    playUntilStep(2, "Open the wall cabinet");
    play("tap Left_btn\nexpect frame copy_f32 1\ntap mv6\ntap open3\ntap Down_btn\nexpect frame copy_f32 11\ntap mv6");
    // Three stages of five taps. Button 7 belongs to each of them, so it has to be released
    // between stages.
    tapEach("c", {1, 3, 7, 11, 13, 2, 6, 7, 8, 12, 4, 5, 7, 9, 10});
    play("expect frame door 11\ntap Down_btn\nexpect frame copy_f32 12\nexpect shown copy_f32.key1");
    play("tap mv6\ntap key1\ntap Down_btn\nexpect frame copy_f32 13\nexpect not shown copy_f32.key1");
}

TEST_F(Level2, TheKeyBoxOpensAfterASaveJustAfterTheLastStage) {
    playUntilStep(2, "Last, those");
    play("pace manual");
    tapEach("c", {4, 5, 7, 9, 10});
    play("expect value CrtCount3 1\nexpect value BoardDone true");
    resume();
    play("settle\nexpect items\nexpect armed key1");
}

TEST_F(Level2, TheFinalPageStaysAfterATapOnTheDoorInTheLastWait) {
    playUntilStep(2, "Drag the key");
    // The door is tapped when gameStatus is already true. That tap must not lead back to the
    // door's close-up once the final page has come.
    play(R"(tap Right_btn x3
            tap mv29
            pace manual
            drag md21 box1.mchit1
            until value gameStatus true
            tap mv29
            wait 4000
            expect label finalpages)");
}

TEST_F(Level2, AGameCannotContinueInTheExitViewWithoutTheKey) {
    // Deactivating writes the new game's record, which is then edited: lastFrame 38 claims the
    // exit view while the flags hold no key.
    play("open 3\nnew\ndeactivate");
    Json record = stored("pellivant2");
    record["lastFrame"] = 38;
    plant("pellivant2", record);
    play("open 3\ncontinue\nexpect label main");
}

} // namespace
} // namespace pellivant

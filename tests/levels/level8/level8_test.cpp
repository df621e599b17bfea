/*
 * Checks the level's dials, drawers, tower, lanterns, button box and clock, mainly from
 * walkthrough steps onward. Each test departs from the known solution at one point: a clue left
 * unread, a piece moved out of turn, a button pressed late or a view left early. The lanterns
 * matter beyond their own close-up, since the box by the fireplace refuses its sequence until both
 * are lit. Room copies are compared with the close-ups they mirror.
 */
#include "support/every_level.h"

namespace pellivant {
namespace {

PELLIVANT_TEST_LEVEL(.number = 8, .slot = 7, .store = "pellivant8", .keys = 144,
                     .counted = {{5, "ShapeCount", series("shape#", 4), series("shape#_hit", 4)},
                                 {6, "WheelCount", series("wheel#", 2), series("wheel#_hit", 2)}});

using Level8 = Playing;

TEST_F(Level8, DialsWrapAndOpenOnlyOnceTheirClueIsRead) {
    playUntilStep(8, "Unfold the green paper");
    // Apart from d3 the dials are set before the paper is read, and nothing opens. Ten taps take
    // d3 once around to where it began, so the answer was right all along; the tenth is judged
    // with the clue now seen and uses up item 10.
    play(R"(tap mv19
            tap click
            tap d1 x2
            tap d2 x4
            tap d4
            tap d5 x3
            expect value num24 false
            tap md10
            tap click1
            tap panel.btn
            tap d3 x9
            pace manual
            tap d3
            expect value num24 true
            expect not holds 10
            expect not armed Down_btn
            settle
            expect armed paper4)");
}

TEST_F(Level8, ARoomCopyShowsProgressAndTheDrawersOffersItsMagnet) {
    // The magnet is taken from the copy in the room, not from the close-up. Walking away and back
    // shows that the copy's state and the missing magnet are kept.
    play(R"(open 7
            new
            tap mv3
            tap click
            tap Down_btn
            expect frame copy_f7 1
            tap mv2
            tap click
            tap Down_btn
            tap magnet
            expect items 11
            tap Right_btn
            tap Left_btn
            expect frame copy_f17 a3
            expect not shown magnet
            expect not armed mv2)");
}

TEST_F(Level8, TheEggCasesPlateIsReadUpCloseAndNotInTheRoom) {
    playUntilStep(8, "In the last room, open the purple case");
    play(R"(tap Right_btn
            tap mv20
            tap click
            expect shown door.note
            tap Down_btn
            expect frame copy_f26 a3
            expect not shown copy_f26.note)");
}

TEST_F(Level8, TheTowerMovesOnlyTopPiecesAndNeverOntoSmallerOnes) {
    playUntilStep(8, "Drag the magnet");
    // Frame 1 is an empty place. m4 will not move while m5 lies on it, and afterwards may not go
    // onto the smaller piece now in m6, so m4 keeps its 5. Leaving rebuilds the tower but keeps
    // the door opened by the magnet.
    play(R"(tap mv11
            drag md11 door.hit
            expect frame door 2
            drag m4 door.hit
            expect frame m6 1
            drag m5 door.hit
            expect frame m6 6
            drag m4 door.hit
            expect frame m4 5
            expect frame m7 1
            drag m4 40,520
            drag m4 door.hit1
            expect frame m11 5
            tap Down_btn
            tap mv11
            expect frame door 2
            expect frame m5 6)");
    // The first pass looks at the shutter as the session left it, the second after a resume. Both
    // must find it already at its last frame and not rolling again.
    for (int visit = 0; visit < 2; ++visit) {
        const Clip& shutter = clip("door.shutter");
        EXPECT_EQ(shutter.frame(), shutter.length()) << "the shutter rolls away only as the magnet opens it";
        resume();
        play("expect frame door 2");
    }
}

TEST_F(Level8, TheLightsComeOnAfterASaveDuringTheSecondSwitch) {
    playUntilStep(8, "Switch on both lanterns");
    // Three frames in, both switches have been tapped but the light flag is still false. Loading
    // has to finish the job from the two switches alone.
    play(R"(tap mv12
            tap a1
            pace manual
            tap a2
            frames 3
            expect value light false)");
    resume();
    play("expect value light true\nexpect frame door 2");
}

TEST_F(Level8, TheRoomShowsEachLanternThatIsLit) {
    playUntilStep(8, "Switch on both lanterns");
    // With one lantern lit, only its own clip in the copy changes; the copy as a whole moves to
    // frame 2 when both are.
    play(R"(tap mv12
            tap a1
            tap Down_btn
            expect frame copy_f24 1
            expect frame copy_f24.a1 a3
            expect frame copy_f24.a2 1
            tap mv12
            tap a2
            tap Down_btn
            expect frame copy_f24 2)");
}

TEST_F(Level8, ASwitchThatIsReplayedAsTheLightsComeOnGivesInputBack) {
    playUntilStep(8, "Switch on both lanterns");
    // a1 is tapped again while a2 is still turning, so its animation overlaps the moment the light
    // comes on. Down_btn must be usable all the same.
    play(R"(tap mv12
            tap a1
            pace manual
            tap a2
            until frame a2 9
            tap a1
            until value light true
            expect armed Down_btn)");
}

TEST_F(Level8, TheSequenceBoxWantsTheLightAndTakesEitherOrder) {
    playUntilStep(8, "Switch on both lanterns");
    // Six and nine are the right counts but do nothing in the dark. An unfinished tap on d1 is
    // then abandoned by leaving. With the lanterns lit in reverse order, the sequence also works
    // with d2 first.
    play(R"(tap Right_btn
            tap mv17
            tap click
            tap d1 x6
            tap d2 x9
            expect value leftright false
            pace manual
            tap d1
            tap Down_btn
            pace auto
            tap Left_btn
            tap mv12
            tap a2
            tap a1
            tap Down_btn
            tap Right_btn
            tap mv17
            tap d2 x9
            tap d1 x6
            expect armed paper7)");
}

TEST_F(Level8, ARunBrokenByTheOtherButtonPutsThePipsOutUntilTheBoxIsShownAgain) {
    playUntilStep(8, "Go right to the fireplace");
    // A tally shows its taps plus one: three give 4, two give 3. Going back to d1 breaks the run,
    // and from then on even new taps light nothing until the box is left and opened again, when
    // six show 7.
    play(R"(tap Right_btn
            tap mv17
            tap click
            tap d1 x3
            tap d2 x2
            expect frame d1.tally 4
            expect frame d2.tally 3
            tap d1
            expect frame d1.tally 1
            expect frame d2.tally 1
            tap d1 x3
            tap d2 x9
            expect frame d1.tally 1
            expect value leftright false
            tap Down_btn
            tap mv17
            tap d1 x6
            expect frame d1.tally 7
            tap d2 x9
            expect armed paper7)");
}

TEST_F(Level8, TheClockCatchesOnlyWhatWasJustTapped) {
    playUntilStep(8, "Tap the violet paper");
    // a1 is tapped at the right moment but before the paper is read, so it does not count and b1
    // runs on. The later tap on a2 catches b2 alone and does not make up for the earlier one.
    play(R"(tap mv15
            until frame b1 31-35
            tap a1
            tap md12
            tap click1
            tap panel.btn
            until frame b2 41-45
            tap a2
            expect armed a1
            expect not armed a2)");
    EXPECT_TRUE(clip("b1").playing());
    EXPECT_FALSE(clip("b2").playing());
}

} // namespace
} // namespace pellivant

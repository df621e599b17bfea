// The strip, the panel, drags and counted items, as level 8 shows them.

#include "support/playing.h"

namespace pellivant {
namespace {

// Starts from the point in level 8 that most of the dragging tests need, reached by playing the
// walkthrough up to a named step.
class Items : public Playing {
protected:
    /// At the shape door, with all four shapes and the knife.
    void goToShapeDoor() {
        playUntilStep(8, "Beside the fireplace, drag the four leaves");
        play("tap Right_btn\ntap mv16");
    }
};

TEST_F(Items, APickUpKeepsInputOffUntilTheIconIsInTheStrip) {
    // The item counts as held from the tap, while input comes back later: still off at 750, on
    // again at 810, when md11 can be tapped in the strip.
    play(R"(open 7
            new
            tap mv2
            tap click
            pace manual
            tap magnet
            expect items 11
            wait 750
            expect not armed Down_btn
            wait 60
            expect armed md11)");
    EXPECT_EQ(handset().sound().played.back(), "object");
}

TEST_F(Items, APieceComesBackFromAMissFromOutOfBoundsAndFromASave) {
    goToShapeDoor();
    // Lifting a piece takes it off the count, 4 to 3, and a miss puts it back. Moving to x 0 ends
    // the drag by itself, so the count is 4 again before the button comes up. The last press is
    // left unfinished on purpose, for the check on the save.
    play(R"(down md5
            expect text md5.gtxt 3
            move 900,500
            up
            settle
            expect text md5.gtxt 4
            down md5
            move 0,300
            frames 2
            expect value coomonboo false
            expect value ShapeCount 4
            up
            settle
            down md5
            key
            expect value ShapeCount 3)");
    // The count in play is 3 with a piece in the hand, but the save still says 4, so stopping now
    // would not lose the piece.
    EXPECT_EQ(stored("pellivant8")["ShapeCount"], 4);
}

TEST_F(Items, AQuickSecondDragIsItsOwn) {
    goToShapeDoor();
    // Manual pace lets the second md5 be picked up before the earlier drops have run their course,
    // and the wait then lets time pass while it is held. Both drops must count, 4 - 2 = 2, and
    // md14 must be usable again.
    play(R"(pace manual
            drag md5 door.hit
            drag md14 door.hit
            down md5
            move door.hit
            wait 400
            up
            settle
            expect value shape2_hit true
            expect value ShapeCount 2
            expect armed md14)");
}

TEST_F(Items, FullSocketsOpenEvenIfTheGameStopsBeforeTheyDo) {
    goToShapeDoor();
    // The first three shapes settle at the usual pace. The fourth is dropped at manual pace, so
    // the game can be stopped after the drop is recorded but before the door has moved.
    play(R"(drag md5 door.hit
            drag md5 door.hit
            drag md5 door.hit
            pace manual
            drag md5 door.hit
            expect not holds 5
            expect value shape_hit true)");
    resume();
    // The resumed game has to work out the open door from the saved flag, since the opening itself
    // was never played to its end.
    play(R"(expect value shape_hit true
            expect frame door a3
            expect armed box)");
}

TEST_F(Items, TheOpenPanelKeepsItsPageAndRefusesDropsBehindIt) {
    playUntilStep(8, "Unfold the pink paper");
    // The panel stays on the frame it was left on: md4 shows 1 after the first closing and 2 once
    // click1 has been tapped in between.
    play(R"(tap md4
            tap Left_btn
            expect frame panel 4
            tap panel.btn
            expect frame md4 1
            tap md4
            tap click1
            tap panel.btn
            expect frame md4 2)");
    plant("pellivant8", {{"lastFrame", 14}, {"key_taken", true}, {"paper1_taken", true}, {"paper3_taken", true}});
    // With the panel open over the door, the key dropped on the door's spot neither unlocks it nor
    // leaves the strip.
    play(R"(open 7
            continue
            tap md2
            tap md8
            expect frame panel 2
            drag md7 door.hit
            expect value key_hit false
            expect holds 7)");
}

TEST_F(Items, TheStripScrollsBackWhenItsLastPageEmpties) {
    plant("pellivant8", {{"lastFrame", 14},
                         {"array", {2, 4, 8, 9, 7}},
                         {"key_taken", true},
                         {"paper1_taken", true},
                         {"paper2_taken", true},
                         {"paper3_taken", true},
                         {"paper4_taken", true}});
    // md7 is fifth in the array and does not share a page with md2. Using it up empties the second
    // page, and the strip must return to md2 without a tap on an arrow.
    play(R"(open 7
            continue
            tap Down_Arr
            expect armed md2
            expect not armed md7
            tap Up_Arr
            expect not armed md2
            drag md7 door.hit
            expect armed md2)");
}

// A button that moves the strip looks live, and tells a page of items from a page of empty slots.
TEST_F(Items, TheScrollButtonsLookAsTheyMove) {
    plant("pellivant8", {{"lastFrame", 14},
                         {"array", {2, 4, 8, 9, 7, 3, 11}},
                         {"key_taken", true},
                         {"box_taken", true},
                         {"magnet_taken", true},
                         {"paper1_taken", true},
                         {"paper2_taken", true},
                         {"paper3_taken", true},
                         {"paper4_taken", true}});
    // Frame 2 of an arrow means items on the next page, 3 a page of empty slots, and 1 no further
    // page. Four taps on Up_Arr reach the end, so the fifth must move nothing: three taps on
    // Down_Arr then land on md11's page, where one tap too many would have left them a page short.
    play(R"(open 7
            continue
            expect frame Up_Arr 2
            expect frame Down_Arr 1
            tap Up_Arr
            expect armed md11
            expect frame Up_Arr 3
            expect frame Down_Arr 2
            tap Up_Arr
            expect not armed md11
            expect frame Up_Arr 3
            tap Up_Arr x2
            expect frame Up_Arr 1
            tap Up_Arr
            tap Down_Arr x3
            expect armed md11
            tap Down_Arr
            expect armed md2
            expect frame Down_Arr 1)");
}

} // namespace
} // namespace pellivant

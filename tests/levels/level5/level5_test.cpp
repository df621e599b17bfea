/*
 * Continues saved games at chosen frames and checks how the level's clues, boxes and pots behave
 * from there. The fixture plants a record with just the flags a test needs, so a flag that is
 * absent stands for a clue not yet seen. Other tests play the walkthrough up to a step. Common
 * themes are that a box keeps its result when left early, that room copies act like their
 * close-ups, and that a resume repairs a game saved partway through a change.
 */
#include "support/every_level.h"

namespace pellivant {
namespace {

PELLIVANT_TEST_LEVEL(.number = 5, .slot = 5, .store = "pellivant5", .keys = 121,
                     .counted = {{12, "IconCount1", series("black_taken#", 4), series("black_hitted#", 4)}},
                     .ignoresHastyReleases = true,
                     .smallTargets = {"copy_f24.b1", "copy_f24.b2", "copy_f24.b3", "copy_f24.b4"});

class Level5 : public Playing {
protected:
    /// Continues a game that was saved on this frame with these flags set.
    void continueOn(int frame, const std::vector<std::string>& flags) {
        // The frame is stored as given, with no offset: continueOn(5, ...) lands in the room
        // labelled f1, and a close-up needs its own stored number.
        Json record{{"lastFrame", frame}};
        for (const std::string& flag : flags)
            record[flag] = true;
        plant("pellivant5", record);
        play("open 5\ncontinue");
    }
};

// The painting's birds and the towels on the shelf cannot be read across the room until they have been seen close up.
TEST_F(Level5, CluesSeenAcrossTheRoomClearOnlyOnceSeenCloseUp) {
    play("open 5\nnew\nexpect frame glare 1\ntap m3\ntap Down_btn\nexpect frame glare 2");
    continueOn(5, {"cupboard_opened"});
    play("expect frame shade 1\ntap m7\ntap Down_btn\nexpect frame shade 2");
}

TEST_F(Level5, LeavingTheTowelsBoxBeforeItOpensKeepsTheTimeClueAndInput) {
    continueOn(20, {"towels_clue_seen"});
    // The clue flag is enough to make the answer valid, and the last dial is tapped under manual
    // pace. Leaving at once must still grant the time clue and return the arrows.
    play(R"(tap d1
            tap d2 x3
            pace manual
            tap d4 x2
            tap Down_btn
            wait 1000
            expect value time_clue_seen true
            expect armed Left_btn)");
}

TEST_F(Level5, TheBirdsWantTheirPaintingSeenAndTheirDialsWrap) {
    continueOn(10, {});
    // The dials are right but no flag is set, so nothing opens. The fourth tap on d3 brings it
    // from face 4 back to 1.
    play(R"(tap d1 x2
            tap d3 x3
            tap d4
            expect value birds_clue_used false
            tap d3
            expect frame d3 1)");
}

TEST_F(Level5, AGameSavedAtThePadlockContinuesInTheKitchenWithTheCupboardOpening) {
    // Both key flags are set but cupboard_opened is not, as when a game is saved between using the
    // key and the door swinging open. Continuing has to set the missing flag itself and show the
    // room, not the close-up.
    continueOn(16, {"key_taken1", "key_hitted1"});
    play(R"(settle
            expect label f1
            expect value lastFrame 5
            expect value cupboard_opened true
            expect armed m6
            expect armed m7
            expect not armed m8
            expect armed Left_btn
            expect not shown Down_btn)");
}

TEST_F(Level5, APotNeedsTheCabinetShutAndSurvivesASaveWhileItIsDragged) {
    continueOn(28, {"black_taken1"});
    // The first drag is refused because the cabinet is still open; w1 shuts it. A pot held over
    // its target at the resume goes back to the icon and still counts as one.
    play(R"(drag md12 dbx
            expect value black_hitted1 false
            down md12
            move dbx)");
    resume();
    play(R"(expect value IconCount1 1
            tap w1
            drag md12 dbx
            expect frame b1 2
            expect not armed b1
            expect items)");
}

TEST_F(Level5, ThePotsTurnInTheRoomTooAndThereAlsoWantTheirClue) {
    for (const bool clueSeen : {false, true}) {
        std::vector<std::string> flags = series("black_hitted#", 4);
        // When the clue is withheld, a harmless flag takes its place, so the two rounds differ in
        // that clue only.
        flags.insert(flags.end(), {"western_closed", "all_blacks_hit", clueSeen ? "pots_clue_seen" : "pot_clicked"});
        continueOn(7, flags);
        // Nine taps bring b1 back to frame 2, the frame a newly placed pot shows, so they make a
        // full turn. The eight that follow set its part of the answer.
        play(R"(expect armed m20
                tap b1 x9
                expect frame b1 2
                tap b1 x8
                tap b2 x4
                tap b3 x7
                tap b4 x5)");
        play(clueSeen ? "expect value clue_ULDR_seen true" : "expect value pots_clue_used false");
    }
}

TEST_F(Level5, RoomCopiesGiveTheCluesOfBoxesThatWereLeftUnopened) {
    // Neither clue flag is in the record. Merely entering the room sets the first, and going right
    // sets the second.
    continueOn(6, {"num_alps_used", "pieces_fixed"});
    play(R"(expect value pots_clue_seen true
            expect not armed m17
            tap Right_btn
            expect value arrows_clue_seen true)");
}

TEST_F(Level5, CardsTurnBackWithoutTheClueOrOutOfTurn) {
    continueOn(29, {});
    play("tap m1\ntap m2\nexpect frame m1 1");
    continueOn(29, {"clue_ULDR_seen"});
    // m3 and m4 are a wrong pair. A tap on m1 while they wait to turn back is ignored. Then m2 and
    // m1 match although m2 is tapped twice, and the pair stays face up until the close-up is left.
    play(R"(tap m3
            pace manual
            tap m4
            tap m1
            expect frame m1 1
            wait 250
            expect frame m3 1
            tap m2 x2
            tap m1
            wait 250
            expect frame m2 2
            expect not armed m1
            tap m5
            tap m3
            tap Down_btn
            wait 250
            tap m13
            expect frame m2 1)");
}

TEST_F(Level5, TheRollsIconIsUntiedAsSoonAsItsPageIs) {
    playUntilStep(5, "In the bedroom, drag the jade cactus");
    run("tap Right_btn x2; tap m22; drag md15 rbx.ss; tap pt2; tap md16; expect frame md16.a 1");
    // One frame after the tap the icon already shows its new picture, with the panel still open,
    // so it does not wait for the panel to close.
    run("tap panel.w1; frames 1; expect frame md16.a 2; expect shown panel.pt1");
}

TEST_F(Level5, TilesSwapOnlyAlongRingsAndSpokes) {
    continueOn(36, {"circle_hitted1", "circle_hitted2", "circle_hitted3", "all_circles_hit"});
    play(R"(tap m8
            tap m9
            tap m16
            expect frame m8 1
            tap m1
            tap m9
            tap m1
            expect frame m1 2
            expect frame m9 1)");
}

TEST_F(Level5, VisitingTheAngelInTheLastSecondEndsTheLevelOnce) {
    plant("pellivant5", {{"lastFrame", 8}, {"key_hitted2", true}});
    // The tap on m27 falls inside the closing delay. A second ending set off by it would fire
    // during the last 2000 ms and pull the player off the play page.
    play(R"(open 5
            pace manual
            tap loadbtn
            wait 500
            tap m27
            expect not armed Down_btn
            until label finalpages
            tap again_btn
            wait 2000
            expect label playpage)");
}

} // namespace
} // namespace pellivant

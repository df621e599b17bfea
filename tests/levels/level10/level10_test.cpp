/*
 * Tries level 10 off its straight path: locks worked without their clues, room copies that must
 * agree with their close-ups, and games resumed halfway through an action. A test gets to its
 * scene either by playing up to a named step or by planting a record of a frame and some flags.
 * Short scripts then act and check the strip, the frames and the flags, at manual pace where they
 * must act before an animation has ended.
 */
#include "support/every_level.h"

#include <algorithm>
#include <iterator>

namespace pellivant {
namespace {

/// These turn in the room too, but are meant to be worked in their close-ups.
std::vector<std::string> dialsOfRoomCopies() {
    std::vector<std::string> dials = series("copy_f15.d#", 7);
    std::ranges::copy(series("copy_f18.d#", 4), std::back_inserter(dials));
    return dials;
}

// Level 10 sits in slot 9, hence the "open 9" in the scripts. Item 5 is the one icon for the six
// shape pieces.
PELLIVANT_TEST_LEVEL(.number = 10, .slot = 9, .store = "pellivant10", .keys = 99,
                     .counted = {{5, "ShapeCount", series("shape#", 6), series("shape#_hit", 6)}},
                     .smallTargets = dialsOfRoomCopies());

class Level10 : public Playing {
protected:
    /// From a close-up just opened: its room copy shows it open on frame 2, with its item until that is taken.
    void expectOpenInTheRoom(const std::string& hotspot, const std::string& copy, const std::string& item,
                             Caller caller = Caller::current()) {
        // This begins with Down_btn, so the caller must still be in the solved close-up, with the
        // item not yet taken.
        play("tap Down_btn\nexpect frame " + copy + " 2\nexpect shown " + copy + "." + item, caller);
        play("tap " + hotspot + "\ntap " + item + "\ntap Down_btn\nexpect frame " + copy + " 2\nexpect not shown " +
                 copy + "." + item,
             caller);
    }

    /// Continues a game that was saved on this frame with these flags set.
    void continueOn(int frame, const std::vector<std::string>& flags) {
        // The record has no array, so what the strip holds after loading comes from the flags:
        // finalkey_taken, for one, gives item 15.
        Json record{{"lastFrame", frame}};
        for (const std::string& flag : flags)
            record[flag] = true;
        plant("pellivant10", record);
        play("open 9\ncontinue");
    }
};

TEST_F(Level10, EachLockWantsAllOfItsClues) {
    struct Lock {
        int frame;
        std::vector<int> taps;
        std::vector<std::string> gate;
        std::string solved;
    };
    const std::vector<Lock> locks{
        {11, {2, 2, 5, 4}, {"red", "violet", "pink", "yellow"}, "flowerdone"},
        {13, {9, 9, 9}, {"num999know"}, "num999"},
        {17, {6, 2, 7}, {"king_hit", "queen_hit", "solider_hit"}, "kqs"},
        {19, {8, 11, 6, 12, 10, 8, 5}, {"welcomeknow"}, "welcomedone"}, // most letters on their way down
        {22, {1, 2, 10, 9}, {"ftriangle", "striangle"}, "star"},        // the third drum once round
        {24, {3, 2, 1}, {"arrowknow"}, "round"},
        {27, {6, 4, 8, 6}, {"knife_hit"}, "fruitdone"},
        {30, {4, 2, 5, 7}, {"remote_hit"}, "num42"},
    };
    for (const Lock& lock : locks) {
        // The last round, where missing equals the size, keeps the full gate. The first lock thus
        // gets five rounds: four that lack one clue and must stay shut, then one with all four
        // clues that must open.
        for (std::size_t missing = 0; missing <= lock.gate.size(); ++missing) {
            std::vector<std::string> flags = lock.gate;
            const bool complete = missing == flags.size();
            if (!complete)
                std::erase(flags, lock.gate[missing]);
            continueOn(lock.frame, flags);
            for (std::size_t i = 0; i < lock.taps.size(); ++i)
                play("tap d" + std::to_string(i + 1) + " x" + std::to_string(lock.taps[i]));
            play("expect value " + lock.solved + (complete ? " true" : " false"));
        }
    }
}

TEST_F(Level10, TwoLocksOpenInTheRoomWithoutTheirCluesButGiveOnlyInTheCloseUp) {
    continueOn(6, {});
    // The room dials are set to the codes of EachLockWantsAllOfItsClues by fewer taps. The letters
    // run up six faces and down again, so a count above six equals 12 less that count: 8 is 4, 11
    // is 1, 10 is 2 and 12 is none. The third drum of copy_f18 comes round after ten taps, so it
    // is left alone.
    play(R"(tap copy_f18.d1
            tap copy_f18.d2 x2
            tap copy_f18.d4 x9
            expect frame copy_f18 10
            expect not armed fruit1
            tap copy_f15.d1 x4
            tap copy_f15.d2
            tap copy_f15.d3 x6
            tap copy_f15.d5 x2
            tap copy_f15.d6 x4
            tap copy_f15.d7 x5
            expect value welcomedone true
            expect not armed shape_6
            tap mv19
            tap fruit1
            expect items 8)");
}

// The garden door's close-up shows the television beside it, off or on as it is in the salon.
TEST_F(Level10, TheTelevisionBesideTheGardenDoorFollowsTheRemote) {
    continueOn(37, {});
    play("expect frame copy_f26 1");
    continueOn(37, {"remote_hit"});
    play("expect frame copy_f26 67");
}

TEST_F(Level10, ASaveWhileTheDoorOpensGivesTheKeyBack) {
    continueOn(37, {"finalkey_taken"});
    // Half a second into the opening the key, item 15, has left the strip. If the resumed game
    // kept it that way, the second drag would have nothing to move.
    play("pace manual\ndrag md15 door.hit\nwait 500\nexpect items\npace auto");
    resume();
    play("drag md15 door.hit\nexpect label finalpages");
}

// A fruit leads to the dish until the dish is an icon of its own, which shows the fruit already on it.
TEST_F(Level10, TheDishJoinsOnceEvenIfItsPageWasNeverClosed) {
    continueOn(4, {"fruit3_taken", "fruit4_taken"});
    // Items 10 and 11 are fruit3 and fruit4. Dropping md10 uses it up while the page is open, and
    // the game is resumed before btn has closed that page.
    play("tap md10\ndrag md10 panel.door.hit\nexpect items 11");
    resume();
    play(R"(settle
            expect items 14 11
            expect shown content.md14.f3
            expect not shown content.md14.f4
            tap md11
            expect frame panel 1
            tap md14
            drag md11 panel.door.hit
            tap btn
            expect items 14
            expect shown content.md14.f4)");
}

TEST_F(Level10, TheDishInTheStripShowsItsFruitHalvedOnceCut) {
    playUntilStep(10, "Tap the cutting board and halve");
    play("expect frame content.md14.f1 1\ntap md14\ndrag md7 panel.door.hit\ntap btn");
    resume();
    play("expect frame content.md14.f1 2\nexpect frame content.md14.f4 2");
}

// The board that stays open while the knife goes in shows the cut there and then, as the strip does.
TEST_F(Level10, TheOpenBoardShowsTheCutWithoutBeingReopened) {
    playUntilStep(10, "Tap the cutting board and halve");
    play(R"(tap md14
            pace manual
            drag md7 panel.door.hit
            expect frame door1 2
            expect not armed panel.btn
            pace auto
            settle
            expect frame panel 3
            expect frame door1 a3
            expect frame content.md14.f1 2)");
}

TEST_F(Level10, ADishThatHasServedDoesNotJoin) {
    playUntilStep(10, "Tap any fruit");
    play(R"(tap Left_btn
            tap Left_btn
            tap mv15
            tap md8
            drag md8 panel.door.hit
            drag md9 panel.door.hit
            drag md10 panel.door.hit
            drag md11 panel.door.hit
            drag md7 panel.door.hit)");
    // Moving the page aside uncovers the drums without closing it, since closing it by btn before
    // the lock is solved would put the dish in the strip as item 14. It goes back to 512 so that
    // btn can be tapped afterwards.
    clip("panel").setX(1500); // the page lies over the drums
    play("tap d1 x6\ntap d2 x4\ntap d3 x8\ntap d4 x6\nexpect value fruitdone true");
    clip("panel").setX(512);
    play("tap btn\nexpect items 5");
}

TEST_F(Level10, ADishThatWasClosedTooSoonShowsTheKnifesPlaceWhenItIsOpenedAgain) {
    continueOn(4, {"fruit1_hit", "fruit2_hit", "fruit3_hit", "fruit4_taken", "knife_taken"});
    // Tapping btn right after the last fruit closes the page before its animation has played out.
    // The reopened page must have caught up, with panel.door on frame 2, or the knife would have
    // no place to go.
    play(R"(settle
            tap md14
            pace manual
            drag md11 panel.door.hit
            tap btn
            pace auto
            settle
            tap md14
            expect frame panel.door 2
            drag md7 panel.door.hit
            tap btn
            tap md14
            expect frame door1 a3)");
}

TEST_F(Level10, TheLastCellSurvivesASaveInTheHandAndLeavingTheHiveAtOnce) {
    Json record{{"lastFrame", 36}};
    // Six pieces found and five slots filled leave one cell, held as item 5. The game is resumed
    // while that cell is being dragged, and later Down_btn leaves the hive straight after the
    // drop, yet shape_hit must still be set.
    for (const std::string& piece : series("shape#", 6))
        record[piece] = 1;
    for (const std::string& slot : series("shape#_hit", 5))
        record[slot] = true;
    plant("pellivant10", record);
    play("open 9\ncontinue\ndown md5\nmove door.hit");
    resume();
    play(R"(pace manual
            drag md5 door.hit
            tap Down_btn
            pace auto
            settle
            expect value shape_hit true
            tap mv21
            tap finalkey
            expect items 15)");
}

TEST_F(Level10, TheRoomShowsTheCasketOpenOnItsFrame2) {
    playUntilStep(10, "Set the flower casket");
    // These are the taps of the lock at frame 11 in EachLockWantsAllOfItsClues; the rook below
    // uses those of frame 17.
    play("expect frame copy_f7 1\ntap mv5\ntap d1 x2\ntap d2 x2\ntap d3 x5\ntap d4 x4");
    expectOpenInTheRoom("mv5", "copy_f7", "king");
}

TEST_F(Level10, TheRoomShowsTheRookOpenOnItsFrame2) {
    playUntilStep(10, "Set the white rook");
    play("tap Right_btn\ntap Right_btn\nexpect frame copy_f13 1\ntap mv25\ntap d1 x6\ntap d2 x2\ntap d3 x7");
    expectOpenInTheRoom("mv25", "copy_f13", "knife");
}

} // namespace
} // namespace pellivant

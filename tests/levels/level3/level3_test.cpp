/*
 * Plays scripted sessions of the level through the shared harness and checks frames, flags and
 * input between the steps. A test either plants a saved record through beginIn and continues from
 * it, or lets playUntilStep play up to a named step. The planted flags decide which clues count as
 * seen, so a refusal can be checked with a correct answer. Several tests switch to manual pace
 * just before the deciding input, then leave or resume at once, to catch state that would be
 * stored too late.
 */
#include "support/every_level.h"

namespace pellivant {
namespace {

// The slot is the number the scripts give to open, and the store is the key under which records
// are planted and read back. Item 14 is the counted icon dragged as md14.
PELLIVANT_TEST_LEVEL(.number = 3, .slot = 4, .store = "pellivant3", .keys = 120,
                     .counted = {{14, "IconCount1", series("roundlens_taken#", 4), series("roundlens_hitted#", 4),
                                  "all_roundlens_used"}},
                     .ignoresHastyReleases = true);

class Level3 : public Playing {
protected:
    /// Continues a game in close-up "f<number>" with only these flags set.
    void beginIn(int number, const std::vector<std::string>& flags) {
        // Saved frames run four ahead of the close-up labels, so beginIn(5, ...) stores lastFrame
        // 9.
        Json record{{"lastFrame", number + 4}};
        for (const std::string& flag : flags)
            record[flag] = true;
        plant("pellivant3", record);
        play("open 4\ncontinue");
    }

    void dial(const std::vector<int>& keys) {
        // Keys run from 1 to 10, and key 10 enters the digit 0: three taps on it show as 000.
        for (const int key : keys)
            play("tap mbx.m" + std::to_string(key));
    }

    const std::vector<int> number{4, 9, 2, 1, 8, 5, 7, 3, 6, 10};
};

TEST_F(Level3, NoDialBoxOpensWhileAClueIsUnseen) {
    struct Case {
        int closeUp;
        std::vector<int> answer;
        std::vector<std::string> seen;
    };
    for (const Case& box : std::vector<Case>{{5, {3, 1, 2, 4, 8, 5, 9, 6}, series("corner#_seen", 3)},
                                             {13, {3, 2, 1, 4}, {}},
                                             {23, {4, 3, 1, 2, 5}, {"music_sym1_seen"}},
                                             {24, {10, 8, 11, 7, 6, 5}, {}},
                                             {26, {2, 3, 1, 4}, {}},
                                             {32, {2, 3, 1, 4}, series("flower_seen#", 3)},
                                             {33, {2, 4, 1, 3}, series("again_hitted#", 3)}}) {
        SCOPED_TRACE(box.closeUp);
        beginIn(box.closeUp, box.seen);
        // A dial starts at face 1, so an answer of 3 takes two taps and an answer of 1 takes none.
        // The whole answer is dialled, which leaves the lacking clue as the only reason for the
        // door to stay shut.
        for (std::size_t i = 0; i < box.answer.size(); ++i)
            for (int face = 1; face < box.answer[i]; ++face)
                play("tap d" + std::to_string(i + 1));
        play("expect frame door 1\nexpect armed d1");
    }
}

TEST_F(Level3, TheShelvesBehindTheSafeAndTheDoorKeepTheirItemsOnlyUntilTaken) {
    beginIn(33, {});
    play("expect shown mp");
    beginIn(33, {"flower_sym_taken1"});
    play("expect not shown mp");
    beginIn(34, {"symbol_taken2"});
    play("expect not shown pp");
}

TEST_F(Level3, LeavingASolvedBoxBeforeItOpensLeavesInputOn) {
    // This is the answer 2, 3, 1, 4 from the table above, now with its clue seen. Manual pace
    // starts before the last dial, so the player leaves while the opening is still pending.
    beginIn(26, {"design_flowers_seen"});
    play(R"(tap d1
            tap d2 x2
            pace manual
            tap d4 x3
            tap Down_btn
            wait 1000
            tap m22
            expect armed pt2)");
}

TEST_F(Level3, ThePhoneWantsTheBooksAndJudgesTheTenthKey) {
    // books_click is left out, so even the right number must fail here.
    beginIn(12, {"Number_click"});
    dial({10, 10, 10, 1, 1, 1, 1, 1, 1});
    play("expect frame mbx.m10 2\nexpect text mbx.txt 000111111");
    // Nine keys stay lit and on the display; the tenth triggers the verdict, which clears the lit
    // keys. The next key starts a new entry, as the lone 5 shows at the end.
    dial({1});
    play("expect frame mbx.m10 1\nexpect frame mbx.m1 1");
    dial(number);
    play("expect value Number_dailed false\nexpect frame mbx.m4 1\nexpect not armed mbx.m11");
    dial({5});
    play("expect text mbx.txt 5");
}

TEST_F(Level3, LeavingThePhoneBeforeItRingsKeepsTheCall) {
    // With both clues set the number is accepted, but the player walks out before the ringing. The
    // call must still count on return, without m12 showing again.
    beginIn(12, {"Number_click", "books_click"});
    play("pace manual");
    dial(number);
    play(R"(expect frame mm 1
            tap Down_btn
            wait 2000
            tap m2
            tap ps
            expect value mobile_symbol_seen true
            expect not shown mbx.m12)");
}

TEST_F(Level3, CluesSurviveASaveAtTheStartOfTheirAnimation) {
    beginIn(4, {"cd_taken2", "lens_taken"});
    // The resume comes straight after the drop, so the flag has to be stored as the animation
    // starts and not when it ends.
    play("tap md13\npace manual\ndrag md11 panel.rr");
    resume();
    play("expect value num_clue_seen true\npace manual\ntap picture3.w1");
    resume();
    play("expect value corner3_seen true");
}

TEST_F(Level3, TheTrayTakesTheMusicOnlyWhenEmptyAndTheRoomGivesNoClue) {
    // The first drag is refused because pt2 still lies in the tray; taking it makes room. Later
    // the room copy plays its animation without setting the clue flag, which only the close-up
    // behind m19 does.
    beginIn(20, {"cd_taken1"});
    play(R"(tap w1
            drag md12 DVD
            expect holds 12
            tap pt2
            expect not armed DVD.w1
            drag md12 DVD)");
    resume();
    play(R"(expect shown pt2
            tap w1
            frames 60
            expect frame hmt1 2-23
            expect value music_sym1_seen false
            tap m19
            expect value music_sym1_seen true)");
}

TEST_F(Level3, TheEaselOpensFromTheRoomButKeepsItsLensForTheCloseUp) {
    // md15 is refused until md16 has been used, so the order of the drags matters. The room copy
    // can be opened by w1, but its pts stays unarmed and can be taken only in the close-up.
    beginIn(27, {"colourbox_taken", "brush_taken"});
    play(R"(drag md15 dbx
            expect holds 15
            drag md16 dbx
            drag md15 dbx
            tap Down_btn
            expect armed m28
            tap copy_f27.w1
            expect frame copy_f27 c5
            expect not armed copy_f27.pts
            tap m28
            expect armed pts)");
}

TEST_F(Level3, TheOuterColumnsForbidTheirMovesAndTheMusicLetsNoTapThrough) {
    beginIn(21, {"new_cd_inserted", "puzzlebox_taken", "box_click"});
    play(R"(tap md17
            tap panel.r3
            tap panel.m2
            tap panel.r3
            tap panel.m1
            tap panel.r4
            tap panel.m3
            tap panel.r2
            expect frame panel.m2 9
            tap panel.m22
            tap panel.r1
            tap panel.m21
            tap panel.r4
            expect frame panel.m22 9
            tap panel.m23
            tap panel.r2
            expect frame panel.m22 7
            tap panel.r1
            expect frame panel.m18 6
            tap panel.m1
            pace manual)");
    // Each move is stepped frame by frame, because a single check after settling would miss input
    // that came back in the middle of the music. Closing the panel afterwards puts m1 back to
    // frame 1.
    for (int move = 0; move < 4; ++move) {
        play("tap panel.r3");
        for (int frame = 0; frame < 10; ++frame)
            play("frames 1\nexpect not armed panel.r3");
        play("settle");
    }
    play("tap panel.btn\ntap md17\nexpect frame panel.m1 1");
}

TEST_F(Level3, OnlyAFullCameraGivesItsLensesBackAndADraggedOneIsSaved) {
    playUntilStep(3, "Tap the camera");
    play("tap md19\ndrag md14 panel.cam\ntap panel.btn\nexpect value IconCount1 3\ndown md14\nmove 500,300\nkey");
    // One lens of four is in the camera, and the one in hand still counts as owned, so 3 is stored
    // and not 2.
    EXPECT_EQ(stored("pellivant3")["IconCount1"], 3);
    resume();
    // The camera keeps its first lens across the resume, so three more fill it. Closing it full
    // returns four lenses to the icon, while again_hitted4 stays set.
    play(R"(tap md19
            expect frame cam L1
            drag md14 panel.cam
            drag md14 panel.cam
            drag md14 panel.cam
            expect items 19
            tap panel.btn
            expect items 14 19
            expect text md14.gtxt 4
            tap md19
            expect frame cam 1
            expect value again_hitted4 true)");
}

TEST_F(Level3, AGameSavedInTheLastSecondOpensTheDoorAgain) {
    beginIn(34, {"key_taken"});
    // The game is left with the door at frame 46 and the level not yet marked as finished.
    // Reopening must show an earlier frame, 2 to 45, which proves that the door runs again from
    // its start.
    play("pace manual\ndrag md18 lock\nuntil frame door 46\nexpect value gameStatus false");
    play("deactivate\nrestart\nopen 4\npace manual\ntap loadbtn");
    play("expect frame door 2-45\nexpect not shown Down_btn\nuntil label finalpages");
}

} // namespace
} // namespace pellivant

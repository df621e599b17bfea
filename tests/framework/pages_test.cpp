// The pages, the store and the end of a level, as level 8 shows them.

#include "support/playing.h"

namespace pellivant {
namespace {

using Pages = Playing;
const std::string store = "pellivant8";

TEST_F(Pages, TheRecordIsWrittenWithinAFrameOfEachChangeAndNewGameClearsIt) {
    play(R"(open 7
            expect frame loadbtn 2
            new
            tap Right_btn
            frames 1)");
    EXPECT_EQ(stored(store), handset().level()->record()) << "a lone lastFrame would pair a new frame with old flags";
    play(R"(tap mv8
            frames 1)");
    EXPECT_EQ(stored(store)["lastFrame"], handset().level()->record()["lastFrame"]);
    EXPECT_EQ(writesDuring("wait 3000"), 0) << "the clock alone writes nothing";
    // The first continue comes back to f1, the screen that Down_btn led to, so the record had
    // followed the last change. The second visit taps play_btn instead, and the store must then
    // stay empty even though a key can write a save.
    play(R"(tap Down_btn
            frames 1
            restart
            open 7
            continue
            expect label f1
            expect shown Left_btn
            expect not shown Down_btn
            restart
            open 7
            tap play_btn
            key)");
    EXPECT_TRUE(stored(store).is_null());
}

// The window has a level save at every key, since any key may be the one that leaves the application.
TEST_F(Pages, AKeyWritesOnlyWhatHasChangedAndWaitsForIt) {
    // The wait lets the clock run on after the last write, as time by itself writes nothing.
    // Without it the first key might find nothing to save.
    play("open 7\nnew\ntap Right_btn\nwait 1500");
    EXPECT_EQ(writesDuring("key"), 1) << "the clock has moved, and counts when the player may be leaving";
    EXPECT_EQ(stored(store), handset().level()->record());
    EXPECT_EQ(writesDuring("key\nkey\nkey\ndeactivate\nactivate\nkey"), 0) << "nothing has changed since";
}

TEST_F(Pages, ALoadedGameHoldsWhatItsFlagsSay) {
    // The array disagrees with the flags: 11 stands in it twice, 7 is text, and 1 and 16 are not
    // in the strip after loading. Two shapes taken less one placed leave 1 on md5, whatever
    // ShapeCount says, and gameStatus comes back false.
    plant(store, {{"lastFrame", 27},
                  {"gameStatus", true},
                  {"array", {1, 11, 11, 16, "7"}},
                  {"magnet_taken", true},
                  {"key_taken", true},
                  {"knife_taken", 1},
                  {"shape1", 1},
                  {"shape2", 1},
                  {"shape1_hit", true},
                  {"ShapeCount", 40}});
    play(R"(open 7
            continue
            expect label main
            expect items 5 7 11
            expect text md5.gtxt 1
            expect value gameStatus false
            expect value timeCnt 480)");
}

TEST_F(Pages, AGameSavedWhileTheExitOpensStillEnds) {
    playUntilStep(8, "Back in the first room, tap the door");
    // Ten frames into the exit Down_btn is gone but the final page has yet to come. The resumed
    // game must still reach it, though the drag on the door is not repeated.
    play(R"(tap Left_btn x4
            tap mv5
            pace manual
            drag md1 door.hit
            frames 10
            expect not shown Down_btn)");
    resume();
    play("until label finalpages");
}

TEST_F(Pages, AFinishedGameIsNeverSavedAndCanBePlayedAgain) {
    playUntilStep(8, "Back in the first room, tap the door");
    // This key puts a record in the store first, so the empty store below shows that the finished
    // game has cleared it.
    play(R"(key
            tap Left_btn x4
            tap mv5
            pace manual
            drag md1 door.hit
            until value gameStatus true
            key)");
    EXPECT_TRUE(stored(store).is_null());
    const int score = handset().level()->score;
    EXPECT_GT(score, 0);
    play("until label finalpages\nexpect text total_txt " + std::to_string(score));
    EXPECT_EQ(handset().sound().looping, "");
    play(R"(pace auto
            tap again_btn
            expect frame loadbtn 2
            new
            expect items
            tap mv2
            tap click
            tap magnet
            expect items 11)");
    EXPECT_EQ(handset().sound().looping, "gameSound");
}

} // namespace
} // namespace pellivant

// The commands and conditions that need a running level.

#include "support/playing.h"

namespace pellivant {
namespace {

using InALevel = Playing;

// The commands before the table build the one state in which every left-hand condition holds and
// every right-hand one does not.
TEST_F(InALevel, ConditionsTellTrueFromFalse) {
    play("open 7\nexpect items");
    EXPECT_EQ(game.attempt("continue").text, "there is no game to continue");
    play("new\ntap mv2\ntap click\ntap magnet");
    const std::vector<std::pair<std::string, std::string>> trueAndFalse{
        {"label f17", "label main"},
        {"value magnet_taken true", "value magnet_taken 1"},
        {"value red 1.0", "value red 0"},
        {"value once true", "value DragClip true"},
        {"items 11", "items"},
        {"holds 11", "holds 1"},
        {"frame door a3", "frame door 1"},
        {"frame panel 1-3", "frame panel 2-3"},
        {"text md5.gtxt 0", "text md5.gtxt"},
        {"shown Down_btn", "shown Right_btn"},
        {"armed md11", "armed md7"},
    };
    // The false condition is tried twice: under "not", where it must pass, and bare, where it must
    // fail.
    for (const auto& [holds, fails] : trueAndFalse) {
        play("expect " + holds + "\nexpect not " + fails);
        EXPECT_TRUE(game.attempt("expect " + fails).failed()) << fails;
    }
    // An unknown field fails even under "not", so a misspelt name cannot pass for a false
    // condition.
    EXPECT_TRUE(game.attempt("expect not value magnet_tken true").failed());
}

// As in the window, each event ends with the level's checks, so that nothing waits for a frame to be kept.
TEST_F(InALevel, AMoveIsKeptTheMomentItIsMade) {
    play("open 7\nnew\ntap Right_btn\nrestart\nopen 7\ncontinue\nexpect label f1");
    // No frames are asked for between the last tap and the restart, so the value survives only if
    // the tap itself stored it.
    play("tap Left_btn\ntap mv2\npace manual\ntap click\nrestart\nopen 7\ncontinue");
    play("expect label f17\nexpect value click8 true");
}

TEST_F(InALevel, OnlyAPressScrollsToAnIcon) {
    playUntilStep(8, "Tap the egg");
    const std::vector<int> held = handset().items();
    // Stops the test on a short list, since front() and back() of an empty vector are undefined.
    ASSERT_GT(held.size(), 4U);
    const std::string newest = "md" + std::to_string(held.front());
    const std::string oldest = "md" + std::to_string(held.back());
    play("expect not armed " + oldest + "\nexpect armed " + newest);
    // The tap scrolls the oldest icon into reach and the newest out of it, while the conditions
    // just before it looked without scrolling.
    play("tap " + oldest + "\nexpect armed " + oldest + "\nexpect not armed " + newest);
    play("tap " + newest + "\nexpect armed " + newest);
}

TEST_F(InALevel, EveryListedTargetIsReachedByItsNameAndByItsPoint) {
    play("open 7\nnew");
    const Json targets = Json::parse(game.attempt("targets").text);
    EXPECT_GT(targets.size(), 6U);
    for (const Json& target : targets) {
        // The topmost clip at the point may be a child of the target, so the loop climbs its
        // parents; ending at null means that something else lies there.
        const Clip* reached = handset().stage().pick({target["at"][0], target["at"][1]});
        while (reached && reached != &clip(target["name"]))
            reached = reached->parent();
        EXPECT_NE(reached, nullptr) << target;
    }
}

TEST_F(InALevel, OpenPicksUpALoadingAndGetsPastThePromptsOfLaterLaunches) {
    // The first "open 7" meets a loading five frames old, the second a level that is already open.
    play("menu\npace manual\ntap m7\nframes 5\nopen 7\nopen 7\nexpect armed play_btn");
    EXPECT_TRUE(game.attempt("open 1").failed());
    // Launches 2 to 5 take in the third, at which the rating prompt falls due.
    for (int launch = 2; launch < 6; ++launch)
        play("restart\nopen 7\nexpect armed play_btn");
}

} // namespace
} // namespace pellivant

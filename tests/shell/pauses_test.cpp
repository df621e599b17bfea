/*
 * Plays sequences of taps and system events and checks whether the clock and the music run
 * afterwards and how often the game was saved. Dialogs, turning away and loss of network can
 * overlap, and play may go on only when the last of them has ended. Most sequences are rows of a
 * table, each run on a fresh Hosted, with take turning every word into an event or a tap. The
 * tests after it cover pauses before play, a brief flicker of the network and a walkthrough that
 * does not open.
 */
#include "hosted.h"

#include <sstream>

namespace pellivant {
namespace {

// The flags tell what should be running at the end. They differ because the sound panel and the
// home dialog stop the clock but leave the music on.
struct Order {
    const char* steps; ///< buttons and events, from the start of play
    bool clock;
    bool music;
    // Turning away saves once on "ARM", and so does a key; in the "x86" rows neither does.
    int saves = 0;
    const char* processor = "ARM";
};

// In "offline pause away back" the return does not resume play, because the network is still gone;
// adding "online" does. In "mute_btn bg_snd cls away back" the clock resumes but the music,
// switched off by the player, does not.
constexpr Order orders[] = {
    {"mute_btn", false, true},
    {"mute_btn cls", true, true},
    {"mute_btn bg_snd cls", true, false},
    {"mute_btn bg_snd bg_snd cls", true, true},
    {"hm_btn", false, true},
    {"hm_btn hmeno_Btn", true, true},
    {"walk_btn", false, false},
    {"walk_btn vidNo_Btn", true, true},
    {"mute_btn bg_snd cls walk_btn vidNo_Btn", true, false},
    {"walk_btn vid_Btn videoEnds", false, false},
    {"walk_btn vid_Btn videoEnds away back", true, true, 1},
    // With nothing to show the walkthrough, play goes on as before the hint.
    {"noBrowser walk_btn vid_Btn videoEnds", true, true},
    {"noBrowser mute_btn bg_snd cls walk_btn vid_Btn videoEnds", true, false},
    {"walk_btn vid_Btn videoEnds away late back", true, true, 1},
    {"walk_btn vid_Btn videoEnds away back late", true, true, 1},
    {"key", true, true, 1},

    {"away", false, false, 1},
    {"away back", true, true, 1},
    {"away back back", true, true, 1},
    {"mute_btn bg_snd cls away back", true, false, 1},
    {"mute_btn away back", false, true, 1},
    {"mute_btn away back cls", true, true, 1},
    {"walk_btn away back", false, false, 1},
    {"walk_btn away back vidNo_Btn", true, true, 1},
    {"hm_btn away back", false, true, 1},
    {"hm_btn away back hmeno_Btn", true, true, 1},

    {"offline pause", false, false},
    {"offline pause online", true, true},
    {"offline online pause", true, true},
    {"offline offline online pause", true, true},
    {"offline pause away back", false, false, 1},
    {"offline pause away back online", true, true, 1},
    {"away offline pause online", false, false, 1},
    {"away offline pause online back", true, true, 1},
    {"mute_btn offline pause online", false, true},
    {"mute_btn offline pause online cls", true, true},
    {"walk_btn offline pause online", false, false},
    {"walk_btn offline pause online vidNo_Btn", true, true},
    {"hm_btn offline pause online", false, true},
    {"hm_btn offline pause online hmeno_Btn", true, true},

    {"away key", true, true, 0, "x86"},
    {"away back", true, true, 0, "x86"},
    {"mute_btn away back", false, true, 0, "x86"},
    {"offline pause away back online", true, true, 0, "x86"},
};

// A word that names no event is tapped as a button, so a misspelt one throws. "pause" lets the 10
// ms pass after which a lost network takes effect, and without it "offline online" stops nothing.
void take(Hosted& game, const std::string& step) {
    if (step == "away")
        game.device.deactivated.send();
    else if (step == "back")
        game.device.activated.send();
    else if (step == "key")
        game.device.keyDown.send();
    else if (step == "online" || step == "offline")
        game.device.setOnline(step == "online");
    else if (step == "pause")
        game.wait(10);
    else if (step == "videoEnds")
        game.video.send({VideoAdEvent::Type::close});
    else if (step == "noBrowser")
        game.device.linksFail = true;
    else if (step == "late") // the opener gives up only after a while
        game.device.failLastLink();
    else
        game.tap(step);
}

TEST(Pauses, EveryOrderLeavesTheRightClockMusicAndSaves) {
    for (const Order& order : orders) {
        SCOPED_TRACE(std::string(order.processor) + ": " + order.steps);
        Hosted game;
        // Set before startPlay, which launches the shell.
        game.device.processor = order.processor;
        game.startPlay();
        std::istringstream steps(order.steps);
        for (std::string step; steps >> step;)
            take(game, step);
        // The steps take far less than a second in all, so a running clock ticks exactly three
        // times: 3 times 7 is 21, and 480 becomes 477.
        game.wait(3000);

        // Exact, so that a second interval of either kind would show.
        EXPECT_EQ(game.level().score, order.clock ? 21 : 0);
        EXPECT_EQ(game.level().timeCnt, order.clock ? 477 : 480);
        EXPECT_EQ(!game.sound.looping.empty(), order.music);
        EXPECT_EQ(game.saves(), order.saves);
        // The pop-up has to be up exactly when the sequence ends offline.
        EXPECT_EQ(game.clip("popUp").shown(), !game.device.interfaces.front().active);
    }
}

TEST(Pauses, NothingCountsOrPlaysBeforePlayHasStarted) {
    Hosted game;
    game.open(1);
    // Each pause is also ended here, so a resume that did not ask whether play had begun would
    // start the clock or the music.
    for (const char* step : {"mute_btn", "cls", "away", "back", "offline", "pause", "online", "key"})
        take(game, step);
    game.wait(2000);
    EXPECT_EQ(game.level().score, 0);
    EXPECT_EQ(game.sound.loopsStarted, 0);
    EXPECT_EQ(game.saves(), 0);

    game.startPlay();
    // There is no loss for this to end. Were it to start a second interval, the score would be 14
    // after one second.
    take(game, "online");
    game.wait(1000);
    EXPECT_EQ(game.level().score, 7);
}

// Such a pause stopped nothing, so it owes nothing: the next time the player turns away and back, play goes on.
TEST(Pauses, ANetworkLossBeforePlayHoldsNothingBackLater) {
    for (const bool onTitlePage : {false, true}) {
        SCOPED_TRACE(onTitlePage ? "title page" : "menu");
        Hosted game;
        // On the title page a level exists but is not in play; on the menu there is none, and
        // startPlay opens slot 1 afterwards.
        if (onTitlePage)
            game.open(1);
        else
            game.toMenu();
        for (const char* step : {"offline", "pause", "online"})
            take(game, step);
        game.startPlay();
        for (const char* step : {"away", "back"})
            take(game, step);
        game.wait(3000);
        EXPECT_EQ(game.level().timeCnt, 477);
        EXPECT_EQ(game.sound.looping, "gameSound");
    }
}

TEST(Pauses, ANetworkFlickerTooShortForThePopUpStopsAndRestartsNothing) {
    Hosted game;
    game.startPlay();
    const int loops = game.sound.loopsStarted;
    game.device.setOnline(false);
    // Half the time that "pause" gives in the table, and too short for the loss to count.
    game.wait(5);
    game.device.setOnline(true);
    game.wait(3000);
    EXPECT_EQ(game.sound.loopsStarted, loops); // the music was not begun again
    EXPECT_EQ(game.level().score, 21);         // nor was the clock, which would have lost a tick
    EXPECT_FALSE(game.clip("popUp").shown());
}

TEST(Pauses, AWalkthroughThatCannotBeShownIsToldOfAndOnlyOnce) {
    Hosted game;
    game.device.linksFail = true;
    // With no video to wait for, accepting the hint tries the page at once.
    game.video.fills = false;
    game.startPlay();
    EXPECT_FALSE(game.clip("notice").shown());
    for (const char* step : {"walk_btn", "vid_Btn"})
        take(game, step);
    EXPECT_TRUE(game.clip("notice").shown());
    EXPECT_EQ(game.clip("notice.heading").text(), "The walkthrough did not open");
    EXPECT_EQ(game.platform.stage.pick({300, 50}), nullptr) << "it takes no taps";
    game.wait(12'000);
    EXPECT_FALSE(game.clip("notice").shown());

    // Once the player has been to the page and back, a late word from the opener changes nothing.
    game.device.linksFail = false;
    // Turning away and back is taken as the visit to the page, so it settles the request.
    for (const char* step : {"walk_btn", "vid_Btn", "away", "back"})
        take(game, step);
    const int loops = game.sound.loopsStarted;
    take(game, "late");
    // An unchanged count shows that the late failure did not resume play a second time.
    EXPECT_EQ(game.sound.loopsStarted, loops);
    EXPECT_FALSE(game.clip("notice").shown());
}

} // namespace
} // namespace pellivant

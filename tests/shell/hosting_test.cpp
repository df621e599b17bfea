/*
 * Checks how the shell hosts a level: loading, going home, the countdown, the next slot, dialogs,
 * pages, loss of network and failed writes. Most tests reach their starting point with the steps
 * of Hosted and then move time by hand. The clock starts at 480, and each second takes one from it
 * and adds 7 to the score, so the expected numbers are exact.
 */
#include "hosted.h"

#include "platform/files.h"

namespace pellivant {
namespace {

class HostingTest : public testing::Test, protected Hosted {};

TEST_F(HostingTest, OneSlotLoadsAtATimeAndTheMenuIsOutOfReachUntilHome) {
    toMenu();
    // Noted while the menu is up, and pressed directly later, so that neither a lookup nor the
    // wait in tap comes between.
    const Point otherSlot = clip("m5").bounds().centre();
    const auto tapOtherSlot = [&] {
        platform.stage.pointerDown(otherSlot);
        platform.stage.pointerUp(otherSlot);
    };
    tap("m3");
    tapOtherSlot();
    // About 2925 ms after the tap the level exists but the shell is still deaf; 100 ms more ends
    // the loading.
    wait(2900);
    ASSERT_TRUE(shell->currentSWF);
    EXPECT_EQ(shell->clip().input(), Input::off);
    wait(100);
    tapOtherSlot();
    EXPECT_EQ(shell->ntmc(), 3);
    EXPECT_FALSE(clip("lmc").shown());
    EXPECT_EQ(ads.interstitialsShown, 1);

    tap("hm_btn");
    tap("hmeyes_Btn");
    // Play had not started, so going home stored nothing.
    EXPECT_EQ(saves(), 0);
    tapOtherSlot();
    EXPECT_EQ(shell->ntmc(), 5);
}

TEST_F(HostingTest, ContinueIsWiredOnlyWithAStoredGameAndGoesOnFromItsClock) {
    open(1);
    EXPECT_FALSE(clip("loadbtn").hasPointerHandler());
    EXPECT_FALSE(clip("SampTxt").shown());
    startPlay();
    EXPECT_FALSE(clip("countdown").shown()) << "no empty badge before the first tick writes its number";
    wait(1000);
    EXPECT_TRUE(clip("countdown").shown());
    wait(2000);
    EXPECT_TRUE(clip("SampTxt").shown());
    // Three ticks: 480 becomes 477 and the score 21.
    EXPECT_EQ(clip("SampTxt").text(), "477");

    bool touched = false;
    // Over three seconds pass before this is checked, so a timer that outlived its level would
    // have fired.
    level().clip().after(500, [&] { touched = true; });
    tap("hm_btn");
    tap("hmeyes_Btn");
    EXPECT_EQ(sound.looping, "");
    EXPECT_FALSE(clip("SampTxt").shown());

    open(1);
    tap("loadbtn");
    EXPECT_FALSE(clip("countdown").shown());
    wait(1000);
    // The three ticks stored and one new one: 4 times 7.
    EXPECT_EQ(level().score, 28);
    EXPECT_EQ(clip("SampTxt").text(), "476");
    EXPECT_FALSE(touched);
}

TEST_F(HostingTest, TheCountdownShowsZeroAndStartsAgain) {
    startPlay();
    wait(480'000);
    EXPECT_EQ(clip("SampTxt").text(), "0");
    // The clock goes back to 480 and counts at once, so 479 follows 0 and the 480 itself is not
    // seen.
    wait(1000);
    EXPECT_EQ(clip("SampTxt").text(), "479");
    EXPECT_EQ(level().score, 481 * 7);
}

TEST_F(HostingTest, NextLevelSkipsTheMenuExceptAfterTheLastSlot) {
    open(8);
    // The first round goes from slot 8 to 9 without the menu. In the second, slot 9 is the last,
    // so the menu returns, the number stays 9 and no level is open.
    for (const bool another : {true, false}) {
        startPlay();
        level().clip().show(levelFrame::finalPage);
        EXPECT_FALSE(clip("SampTxt").shown());
        tap("nxtset");
        EXPECT_EQ(clip("lmc").shown(), !another);
        wait(3000);
        EXPECT_EQ(shell->ntmc(), 9);
        ASSERT_EQ(shell->currentSWF != nullptr, another);
    }
}

TEST_F(HostingTest, TheLevelKeepsItsOwnHandlerOnASharedButton) {
    startPlay();
    level().clip().show(levelFrame::finalPage);
    // The shell is called on this page too, after the level has armed the button, and must leave
    // that handler in place.
    tap("again_btn");
    EXPECT_TRUE(level().clip().shows(levelFrame::title));
}

TEST_F(HostingTest, DeactivationHaltsTheLoadingAndHoldsTheInterstitialBack) {
    toMenu();
    tap("m1");
    device.deactivated.send();
    // Far longer than a loading takes, yet it stays at frame 201 until the application is active
    // again.
    wait(10'000);
    EXPECT_EQ(clip("load_mc").frame(), 201);
    EXPECT_EQ(ads.interstitialsShown, 0);
    device.activated.send();
    wait(200);
    EXPECT_TRUE(shell->currentSWF);
    EXPECT_EQ(ads.interstitialsShown, 1);
    EXPECT_TRUE(device.keptAwake);
}

TEST_F(HostingTest, ThePanelShowsTheFlagsAfterANewGameHasClearedThem) {
    open(1);
    for (const char* button : {"mute_btn", "bg_snd", "e_snd", "cls"})
        tap(button);
    EXPECT_TRUE(level().bg_mut && level().ef_mut);
    // Frame 2 of each button means muted, so both muted add up to 4 and both on to 2.
    EXPECT_EQ(clip("bg_snd").frame() + clip("e_snd").frame(), 4);
    startPlay();
    // Opening the panel has to read the flags anew, since starting the game cleared them without
    // it.
    tap("mute_btn");
    EXPECT_EQ(clip("bg_snd").frame() + clip("e_snd").frame(), 2);
}

TEST_F(HostingTest, WhatIsOpenTakesEveryTap) {
    startPlay();
    for (const auto& [button, dialog, closer] : {std::array{"mute_btn", "mute_bg", "cls"},
                                                 {"hm_btn", "HomeMc", "hmeno_Btn"},
                                                 {"walk_btn", "watch_vid", "vidNo_Btn"}}) {
        tap(button);
        // The second point is the centre of the home button, which has to be covered like the
        // rest.
        for (const Point corner : {Point{1, 1}, Point{985, 25}, Point{1023, 575}})
            EXPECT_EQ(platform.stage.pick(corner), &clip(dialog));
        tap(closer);
    }
    device.setOnline(false);
    wait(10);
    EXPECT_EQ(platform.stage.pick({985, 25}), &clip("popUp"));
}

TEST_F(HostingTest, BeingOfflineMattersFromTheMenuOn) {
    launch();
    // On the first page the loss is ignored; it is acted on once the menu is reached.
    device.setOnline(false);
    wait(100);
    EXPECT_FALSE(clip("popUp").shown());
    toMenu();
    tap("okBtn");
    EXPECT_TRUE(device.exited);
}

TEST_F(HostingTest, TheButtonsOpenTheirPages) {
    launch();
    for (const char* button : {"more_btn", "privacy", "rateBtn"})
        tap(button);
    open(1);
    wait(2000);
    // The path tells the rating button in the panel from the one on the shell's first page.
    for (const char* button : {"more_btn", "mute_btn", "mute_bg.rateBtn"})
        tap(button);
    EXPECT_EQ(device.openedLinks, (std::vector{settings.developerPage, settings.privacyPage, settings.developerPage}));
    EXPECT_EQ(rating.pagesOpened, 2);
}

TEST(Keeping, AFolderThatCannotBeWrittenIsToldOfOnceAndNothingClaimsThatProgressIsKept) {
    const ScratchFolder scratch;
    const std::filesystem::path folder = scratch.path() / "pellivant";
    replaceFile(folder, "a file where the folder should be, which stops even root");
    Hosted game(folder);
    game.launch();
    EXPECT_TRUE(game.clip("notice").shown());
    EXPECT_EQ(game.clip("notice.heading").text(), "Your progress cannot be kept");
    EXPECT_EQ(game.clip("notice.what").text(), folder.string());
    EXPECT_EQ(game.clip("notice.why").text(), "cannot be written: Not a directory.");
    game.tap("play_btn");
    EXPECT_EQ(game.clip("keptLine").frame(), 2);
    game.tap("next_btns");
    game.wait(12'000);
    EXPECT_FALSE(game.clip("notice").shown());

    game.startPlay();
    // This write fails as well, but brings no second notice.
    EXPECT_FALSE(game.platform.stores.open("pellivant8").flush());
    EXPECT_FALSE(game.clip("notice").shown()) << "once is enough";
    game.tap("hm_btn");
    EXPECT_EQ(game.clip("HomeMc.promise").frame(), 2);
}

// As when the disk fills up during play, and is cleared again.
TEST_F(HostingTest, AWriteThatFailsLaterIsToldOfAndTheHomeDialogSaysSoUntilOneSucceeds) {
    startPlay();
    tap("hm_btn");
    EXPECT_EQ(clip("HomeMc.promise").frame(), 1);
    tap("hmeno_Btn");
    EXPECT_FALSE(clip("notice").shown());

    // Puts a file where the data folder was, so that the next write has nowhere to go.
    std::filesystem::remove_all(data.path());
    replaceFile(data.path(), "in the way");
    Store& store = platform.stores.open("pellivant8");
    store.set("score", 7);
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(clip("notice").shown());
    tap("hm_btn");
    EXPECT_EQ(clip("HomeMc.promise").frame(), 2);
    tap("hmeno_Btn");

    std::filesystem::remove(data.path());
    // The value is still waiting to be written, and its success is what restores the promise in
    // the dialog.
    EXPECT_TRUE(store.flush());
    tap("hm_btn");
    EXPECT_EQ(clip("HomeMc.promise").frame(), 1);
}

TEST(Settings, AddressesAreEncoded) {
    // The letter é becomes its two UTF-8 bytes, and # is encoded because it would otherwise begin
    // a fragment; slashes stay.
    EXPECT_EQ(Settings("/my games/é#1").privacyPage, "file:///my%20games/%C3%A9%231/pages/privacy.html");
}

} // namespace
} // namespace pellivant

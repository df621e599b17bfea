/*
 * Checks when the shell shows adverts and videos, how it retries requests that fail, and that play
 * goes on without them. Tests set the flags of the fake services, or send events through them, and
 * then read their counters. The shell is launched by the first helper that needs it, so flags set
 * before that govern its first requests too.
 */
#include "hosted.h"

namespace pellivant {
namespace {

class AdvertisingTest : public testing::Test, protected Hosted {
protected:
    // Needs play to have started, as the walkthrough button stands only on the level's room page.
    void askForHint() {
        tap("walk_btn");
        tap("vid_Btn");
    }
};

TEST_F(AdvertisingTest, TheVideoComesBeforeTheWalkthroughOnceInAVisit) {
    open(4);
    startPlay();
    askForHint();
    EXPECT_EQ(video.shown, 1);
    EXPECT_TRUE(device.openedLinks.empty());
    video.send({VideoAdEvent::Type::close});
    askForHint();
    EXPECT_EQ(video.shown, 1);
    // One link comes from the closing of the video, the other straight from the second request.
    EXPECT_EQ(device.openedLinks, std::vector<std::string>(2, "file:///games/pages/walkthroughs/slot4/index.html"));

    tap("hm_btn");
    tap("hmeyes_Btn");
    // Going home left no level open, so this opens slot 1 as a new visit, which owes a video
    // again.
    startPlay();
    askForHint();
    EXPECT_EQ(video.shown, 2);
}

TEST_F(AdvertisingTest, FailedRequestsAreRetriedEverMoreSlowlyAndHoldNothingUp) {
    ads.ready = video.fills = false;
    startPlay();
    askForHint();
    EXPECT_EQ(device.openedLinks.size(), 1U);
    EXPECT_EQ(ads.interstitialsShown + video.shown, 0);
    EXPECT_FALSE(platform.stage.busy());

    // Getting into play has taken about 6 seconds, so this ends near 66, after the seventh request
    // and well before the eighth at 127.
    wait(60'000);
    EXPECT_EQ(ads.loads, 7); // at 0, 1, 3, 7, 15, 31 and 63 seconds
    EXPECT_EQ(video.requests, 7);
    ads.ready = video.fills = true;
    wait(600'000);
    // The eighth succeeds and ends the retries; the ninth comes from the dismissal below.
    EXPECT_EQ(ads.loads, 8);
    EXPECT_TRUE(shell->RequestFilled);

    ads.send({AdEvent::Type::screenDismissed, true});
    EXPECT_EQ(ads.loads, 9);
}

TEST_F(AdvertisingTest, AFailedBannerIsRenewedOnlyDuringPlay) {
    open(1);
    ads.send({AdEvent::Type::failedToReceive});
    EXPECT_TRUE(ads.bannerShown);
    startPlay();
    ads.send({AdEvent::Type::failedToReceive});
    EXPECT_FALSE(ads.bannerShown);
    wait(50);
    EXPECT_TRUE(ads.bannerShown);
}

TEST_F(AdvertisingTest, NoInterstitialShowsDuringTheNetworkPause) {
    toMenu();
    tap("m1");
    device.setOnline(false);
    wait(3000);
    EXPECT_TRUE(shell->currentSWF);
    EXPECT_EQ(ads.interstitialsShown, 0);
}

TEST_F(AdvertisingTest, TheGameGoesOnWithoutAnyService) {
    // Set before the launch, because the fakes fail the test if they are set up while unsupported.
    ads.supported = video.supported = rating.supported = false;
    launch();
    tap("rateBtn");
    startPlay();
    askForHint();
    EXPECT_EQ(device.openedLinks, std::vector{settings.my_VIDEO_ID[1]});
    EXPECT_FALSE(ads.bannerShown);
    EXPECT_EQ(ads.interstitialsShown + video.shown + rating.pagesOpened, 0);
}

} // namespace
} // namespace pellivant

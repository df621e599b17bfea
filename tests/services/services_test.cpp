/*
 * Runs the local advert, video and rating services on a headless platform and compares the events
 * they send, in order, with what is on the stage. A Session is one run of the application; the
 * caller owns the data folder, so several Sessions on the same folder act as successive launches.
 * Taps go through the stage like a player's, and time moves when a test advances it. The last two
 * tests check the rating prompt within the whole game and the pages that the settings name.
 */
#include "platform/headless.h"
#include "play/scratch_folder.h"
#include "services/local_services.h"
#include "shell/settings.h"
#include "support/playing.h"

namespace pellivant {
namespace {

/// The services alone, for one run of the application.
struct Session {
    // The platform is built from sound and device, so both are declared before it, and the
    // services, which need the platform, come last.
    explicit Session(const ScratchFolder& data) : platform(testAssets(), sound, device, data.path()) {}

    void tap(const char* path) {
        const Point at = services.layer[path].bounds().centre();
        platform.stage.pointerDown(at);
        platform.stage.pointerUp(at);
    }

    HeadlessSound sound;
    HeadlessDevice device;
    Platform platform;
    LocalServices services{platform, "rating page"};
};

TEST(HouseAds, ReportWhatTheyShowAndKeepTheBannerOutOfTheWay) {
    using enum AdEvent::Type;
    const ScratchFolder data;
    Session run(data);
    HouseAds& ads = run.services.ads;
    std::vector<AdEvent::Type> events;
    ads.listen([&](const AdEvent& event) { events.push_back(event.type); });
    // Before initialise, an interstitial throws without sending an event, while a banner answers
    // with failedToReceive, the first event in the list below.
    EXPECT_THROW(ads.loadInterstitial("unit", false), ServiceError);
    ads.showBanner({});

    ads.initialise("unit");
    ads.showBanner({});
    const Rect banner = run.services.layer["banner"].bounds();
    EXPECT_TRUE(!banner.empty() && banner.y >= 526 && banner.x > 82);
    // Nothing is picked at the banner's centre, so taps there go past it.
    EXPECT_FALSE(run.platform.stage.pick(banner.centre()));
    EXPECT_FALSE(run.platform.stage.busy());

    ads.loadInterstitial("unit", false);
    ads.showPendingInterstitial();
    // Showing the interstitial uses it up; another would have to be loaded.
    EXPECT_FALSE(ads.isInterstitialReady());
    run.tap("interstitial.adClose");
    ads.destroyBanner();
    EXPECT_TRUE(run.platform.stage.drawList().empty());
    EXPECT_EQ(events, (std::vector{failedToReceive, received, received, screenPresented, screenDismissed}));
}

TEST(HouseVideo, FillsItsOwnZoneAndClosesAfterThreeSeconds) {
    using enum VideoAdEvent::Type;
    const ScratchFolder data;
    Session run(data);
    HouseVideo& video = run.services.video;
    std::vector<VideoAdEvent::Type> events;
    video.listen([&](const VideoAdEvent& event) { events.push_back(event.type); });
    video.configure({}, "application", "zone");
    // Only the configured zone is filled, hence requestNotFilled and then requestFilled.
    video.request("elsewhere");
    video.request("zone");
    video.show({"zone"});
    // The corner is still covered at 2900 ms and free at 3000, with no tap to close the video.
    run.platform.stage.advance(2900);
    EXPECT_TRUE(run.platform.stage.pick({1, 1}));
    run.platform.stage.advance(100);
    EXPECT_FALSE(run.platform.stage.pick({1, 1}));
    EXPECT_EQ(events, (std::vector{requestNotFilled, requestFilled, open, close}));
}

TEST(LocalRating, AsksAtEveryThirdLaunchUntilItIsAnswered) {
    using enum RatingEvent;
    struct Launch {
        std::vector<RatingEvent> events;
        const char* button = nullptr;
        bool online = true;
    };
    for (const Launch& last : {Launch{{promptShown, rateChosen}, "ratePrompt.rateNow"},
                               Launch{{promptShown, neverChosen}, "ratePrompt.rateNever"}}) {
        const Launch quiet;
        const Launch later{{promptShown, laterChosen}, "ratePrompt.rateLater"};
        const Launch offline{.events = {networkUnavailable}, .online = false};
        const ScratchFolder data;
        // The prompt is due at launches 3 and 6. The sixth is offline, so the question stays due
        // and comes at the seventh. Once it is answered, launches 8 to 10 stay quiet, though the
        // ninth and tenth would each be a third launch by one way of counting.
        for (const Launch& launch : {quiet, quiet, later, quiet, quiet, offline, last, quiet, quiet, quiet}) {
            // Everything but the folder is new at each launch, so the count of launches has to
            // come from what was stored there.
            Session run(data);
            LocalRating& rating = run.services.rating;
            std::vector<RatingEvent> events;
            run.device.setOnline(launch.online);
            rating.listen([&](RatingEvent event) { events.push_back(event); });
            rating.create(Settings("/").ratingPrompt);
            rating.reportLaunch();
            // Reporting a launch shows nothing by itself; the prompt waits for allowPrompt.
            EXPECT_TRUE(events.empty());
            rating.allowPrompt(true);
            if (launch.button)
                run.tap(launch.button);
            EXPECT_EQ(events, launch.events);
            // One link is opened when rating is chosen and none otherwise.
            EXPECT_EQ(std::ssize(run.device.openedLinks), std::ranges::count(events, rateChosen));
        }
    }
}

TEST_F(Playing, TheRatingPromptWaitsForTheTitlePageAndCoversIt) {
    // Two restarts make this the third launch. The play button is not armed while the prompt
    // covers it.
    play("restart\n restart\n wait 2000\n expect not shown rateLater\n"
         "settle\n expect not armed play_btn\n tap rateLater\n expect armed play_btn");
}

TEST(LocalPages, AreWhereTheSettingsSay) {
    const Settings settings("/");
    for (const std::string& address : {settings.developerPage, settings.privacyPage, settings.ratingPage})
        EXPECT_TRUE(exists(testAssets().folder() / address.substr(std::string("file:///").size()))) << address;
}

} // namespace
} // namespace pellivant

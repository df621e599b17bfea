/*
 * Provides a five-page level and three services whose answers are set by public flags and whose
 * calls are counted in public fields. A request is answered through the listener before the call
 * returns, and tests can call the same listener, kept as "send", to raise events of their own.
 * What the level stores goes to a Memory that the platform keeps between visits: saveFun writes
 * it, and loadFun reads it back. Its art has to be set before a level is created.
 */
#pragma once
// A level and services that do next to nothing, and remember what they were asked.

#include "shell/ads.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace pellivant {

/// Its pages are drawn in hosted.cpp.
class FakeLevel : public LevelContract {
public:
    /// What outlives a visit.
    struct Memory {
        // Dereferenced by create without a check; the constructor of Hosted sets it.
        const ClipData* art = nullptr;
        int saves = 0;
        int score = 0;
        int timeCnt = 0;
    };

    static LevelContract& create(Clip& container, Platform& platform, LevelHost& host) {
        Clip& clip = container.add(*platform.lasting<Memory>().art);
        return clip.attach<FakeLevel>(clip, platform, host);
    }

    FakeLevel(Clip& clip, Platform& platform, LevelHost& host)
        : clip_(clip), sound_(platform.sound), memory_(platform.lasting<Memory>()) {
        clip.script(levelFrame::title, [this] {
            // The first frame offers the stored game, the second stands for having none.
            clip_["loadbtn"].show(memory_.saves > 0 ? 1 : 2);
            clip_["play_btn"].arm(Event::press, [this] {
                // A new game clears both mute flags, so a choice made on the title page does not
                // outlast it.
                bg_mut = ef_mut = false;
                clip_.show(levelFrame::instructions);
            });
        });
        clip.script(levelFrame::firstRoom, [this] {
            // From here until the final page, saveFun has an effect.
            once = true;
            if (!bg_mut)
                BgonFun();
        });
        clip.script(levelFrame::finalPage, [this] {
            once = gametimeStart = false;
            gameStatus = true;
            sound_.stopAll();
            clip_["again_btn"].arm(Event::press, [this] { clip_.show(levelFrame::title); });
        });
        // Covers the title to the last page, frames 2 to 5, in addition to the scripts above. The
        // host is held by reference and has to outlive the clip.
        for (int frame = clip.numberOf(levelFrame::title); frame <= clip.length(); ++frame)
            clip.script(frame, [&host] { host.ListenerFun(); });
    }

    Clip& clip() const override { return clip_; }
    void saveFun() override {
        // Outside play a save is ignored and not counted. The whole struct is replaced, so the art
        // must be carried over.
        if (once)
            memory_ = {memory_.art, memory_.saves + 1, score, timeCnt};
    }
    // Restores the numbers but turns no page; GoFun does that.
    void loadFun() override {
        score = memory_.score;
        timeCnt = memory_.timeCnt;
    }
    void GoFun() override { clip_.show(levelFrame::firstRoom); }
    void BgonFun() override { sound_.loop("gameSound"); }
    Json record() const override { return {}; }
    Json workingFields() const override { return {}; }

private:
    Clip& clip_;
    Sound& sound_;
    Memory& memory_;
};

struct FakeAds : AdService {
    bool supported = true;
    bool ready = true;
    bool bannerShown = false;
    int loads = 0;
    int interstitialsShown = 0;
    // Empty until listen is called, and calling an empty function throws.
    std::function<void(const AdEvent&)> send;

    bool isSupported() const override { return supported; }
    void listen(std::function<void(const AdEvent&)> listener) override { send = std::move(listener); }
    void initialise(const std::string&) override { EXPECT_TRUE(supported); }
    void showBanner(BannerPlacement) override { bannerShown = true; }
    void destroyBanner() override { bannerShown = false; }
    void loadInterstitial(const std::string&, bool) override {
        // Counted before the throw, so that refused attempts show as well.
        ++loads;
        if (!supported)
            throw ServiceError("unsupported");
        // The flag is set for interstitials; tests leave it out when a banner fails.
        send({ready ? AdEvent::Type::received : AdEvent::Type::failedToReceive, true});
    }
    bool isInterstitialReady() const override { return ready; }
    void showPendingInterstitial() override { ++interstitialsShown; }
};

struct FakeVideo : VideoAdService {
    bool supported = true;
    bool fills = true;
    int requests = 0;
    int shown = 0;
    std::function<void(const VideoAdEvent&)> send;

    bool isSupported() const override { return supported; }
    void listen(std::function<void(const VideoAdEvent&)> listener) override { send = std::move(listener); }
    void configure(const VideoAdOptions&, const std::string&, const std::string&) override { EXPECT_TRUE(supported); }
    // Without support the request is counted but gets no answer, whereas FakeAds throws.
    void request(const std::string& zone) override {
        ++requests;
        if (supported && fills)
            send({VideoAdEvent::Type::requestFilled, VideoAd{zone}});
        else if (supported)
            send({VideoAdEvent::Type::requestNotFilled});
    }
    // The video never ends by itself: a test has to send the close event.
    void show(const VideoAd&) override { ++shown; }
};

struct FakeRating : RatingService {
    bool supported = true;
    int pagesOpened = 0;

    bool isSupported() const override { return supported; }
    // The listener is dropped, so this service never sends an event.
    void listen(std::function<void(RatingEvent)>) override {}
    // Setting up an unsupported service fails the running test, here and in the other fakes.
    void create(const RatingPrompt&) override { EXPECT_TRUE(supported); }
    void reportLaunch() override { EXPECT_TRUE(supported); }
    void allowPrompt(bool) override { EXPECT_TRUE(supported); }
    void openRatingPage() override { ++pagesOpened; }
};

} // namespace pellivant

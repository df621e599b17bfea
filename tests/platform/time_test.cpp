/*
 * Drives a stage's clock by hand and compares the order in which timers, checks and tweens run.
 * The actions made by note write a word in the diary, and take returns the words so far and
 * empties it. No real time passes: advance and the pacer are given their milliseconds.
 */
#include "platform/pacer.h"
#include "support/sketch.h"

namespace pellivant {
namespace {

class Time : public testing::Test, protected Diary {
protected:
    ClipData blank;
    Stage stage;
    Clip& clip = stage.root().add(blank);
};

TEST_F(Time, TimersFireInOrderEachAtItsOwnMoment) {
    const TimerId interval = clip.every(100, note("tick"));
    clip.after(100, note("younger"));
    // Set at 150 for 100 later, so it runs at 250, between the ticks at 200 and 300, although one
    // single advance covers them all.
    clip.after(150, [&] { clip.after(100, note("nested")); });
    clip.after(350, [&] { stage.clear(interval); });
    stage.clear(clip.after(10, note("cleared")));
    EXPECT_EQ(stage.timeToNext(), 100);

    stage.advance(1000);
    EXPECT_EQ(take(), "tick younger tick nested tick");
    EXPECT_FALSE(stage.timeToNext());
}

TEST_F(Time, ACheckRunsOnlyAfterSomethingElseHasAndWakesNobodyForItself) {
    clip.checkEvery(100, note("check"));
    clip.every(1000, note("tick"));
    stage.advance(250);
    EXPECT_EQ(take(), "check");
    // The next tick is at 1000 and it is now 250. The check due in between is left out, as it
    // would have nothing to look at.
    EXPECT_EQ(stage.timeToNext(), 750);
    stage.advance(900);
    EXPECT_EQ(take(), "tick check");
    stage.pointerMove({1, 1});
    stage.advance(300);
    EXPECT_EQ(take(), "check");
    stage.pointerMove({2, 2});
    stage.runChecks();
    EXPECT_EQ(take(), "check");
    EXPECT_EQ(stage.timeToNext(), 550);
    // runChecks has already dealt with the last pointer move, so no check is due in these 300 ms.
    stage.advance(300);
    EXPECT_EQ(take(), "");
}

TEST_F(Time, TweensEaseAndEndExactly) {
    using enum Tween::Ease;
    for (const auto& [ease, half] : {std::pair{quadraticOut, 0.75}, {sineIn, 1 - std::sqrt(0.5)}, {linear, 0.5}}) {
        clip.moveTo({10, 0});
        clip.setScale(1);
        // From 170 to 190 the turn crosses 180, so the angle must go straight through, as 185 for
        // quadraticOut at half time, and not wrap round to a negative one.
        clip.setRotation(170);
        clip.tween({.seconds = 1, .by = Point{100, 0}, .scale = 3, .rotation = 190, .ease = ease}, note("done"));
        stage.advance(500);
        EXPECT_NEAR(clip.position().x, 10 + 100 * half, 1e-6);
        EXPECT_NEAR(clip.scale(), 1 + 2 * half, 1e-6);
        EXPECT_NEAR(clip.rotation(), 170 + 20 * half, 1e-6);
        EXPECT_EQ(take(), "");
        stage.advance(700);
        EXPECT_EQ(clip.position(), (Point{110, 0}));
        EXPECT_EQ(take(), "done");
    }
}

TEST_F(Time, ATweenOfNoLengthEndsWhenTimeNextPassesAndAStoppedOneNever) {
    clip.tween({.to = Point{5, 5}}, [&] { clip.tween({.seconds = 1, .to = Point{99, 5}}, note("stopped")); });
    EXPECT_EQ(clip.position(), Point{});
    stage.advance(0);
    EXPECT_EQ(clip.position(), (Point{5, 5}));
    clip.stopTweens();
    stage.advance(2000);
    EXPECT_EQ(clip.position(), (Point{5, 5}));
    EXPECT_EQ(take(), "");
}

TEST_F(Time, ATimerSeesATweenAsItIsAtThatMomentHoweverLongTheStep) {
    clip.tween({.seconds = 1, .to = Point{100, 0}, .ease = Tween::Ease::linear});
    clip.after(400, [&] { clip.stopTweens(); });
    stage.advance(900);
    // After 400 of 1000 ms the tween is at 40. Were tweens moved only once per advance, it would
    // stop at 0 or 90.
    EXPECT_NEAR(clip.position().x, 40, 1e-6);
}

TEST_F(Time, ASuspensionDoesNotReplayTheTimersThatItMissed) {
    clip.every(1000, note("tick"));
    Pacer pacer(stage, 5000);
    // Clock time 5000 is stage time 0, so at 5300 the tick at 1000 is 700 away.
    EXPECT_EQ(pacer.timeToSleep(5300), 700);
    pacer.catchUp(6010);
    EXPECT_EQ(take(), "tick");
    EXPECT_EQ(pacer.timeToSleep(6010), 990);
    // Nearly an hour passes, enough for 3,594 ticks, yet one is run.
    pacer.catchUp(3'600'000);
    EXPECT_EQ(take(), "tick");
}

} // namespace
} // namespace pellivant

/*
 * Builds small clips from SVG-like text and checks what happens as their frames change: which
 * scripts run and in what order, which children live on, when the stage has to wake or redraw, and
 * which pictures it expects next. The first argument of sketch holds the children and the second
 * the attributes of the clip itself. Scripts and handlers leave words in the diary, so one string
 * from take shows both what ran and in which order.
 */
#include "support/sketch.h"

namespace pellivant {
namespace {

class Timeline : public SketchTest, protected Diary {};

TEST_F(Timeline, NewChildrenRunTheirScriptsBeforeTheFrameDoes) {
    Clip& level = sketch(R"(<g on="2" name="a" frames="9"/><g on="2" name="b"/>)", R"(frames="2")");
    level.onArrival(note("arrival"));
    // Cast before "a" on purpose of the order below: the children run as they stand in the sketch,
    // not as their scripts were added.
    level.cast("b", [&](Clip& b) { b.script(1, note("b")); });
    level.cast("a", [&](Clip& a) {
        a.stopAt(1);
        a.script(1, note("a"));
    });
    level.script(2, note("frame"));
    // stopAt(1) has already halted "a" when this runs, so its play holds. In the other order the
    // child's stop would win and playing() would be false.
    level.script(2, [&] { level["a"].play(3); });

    level.show(2);
    EXPECT_EQ(take(), "arrival a b frame");
    EXPECT_TRUE(level["a"].playing());
    // Showing the current frame again, or the next one after the last, is no arrival and runs
    // nothing.
    level.show(2);
    level.showNext();
    EXPECT_EQ(take(), "");
    EXPECT_EQ(level.frame(), 2);
}

TEST_F(Timeline, JumpsChainAndAnAbandonedFrameRunsNothingMore) {
    Clip& level = sketch(R"(<g on="2" name="gate"/><g on="2" name="late"/>)", R"(frames="5" labels="via:3 end:4")");
    // The gate's script jumps to frame 3 while frame 2 is still being set up. So "late" is never
    // cast and the script of frame 2 never runs; frame 3 jumps on in the same way before
    // "overtaken".
    level.cast("gate", [&](Clip& gate) { gate.script(1, [&] { level.show("via"); }); });
    level.cast("late", [&](Clip&) { note("late")(); });
    level.script(2, note("abandoned"));
    level.script("via", [&] { level.show("end"); });
    level.script("via", note("overtaken"));
    level.script("end", note("end"));

    level.show(2);
    EXPECT_EQ(take(), "end");
    level.showNext();
    // Frame 5 has no label of its own, so it goes by the nearest one before it, on frame 4.
    EXPECT_EQ(level.label(), "end");
    EXPECT_THROW(level.show("nowhere"), ArtError);
}

TEST_F(Timeline, AChildLastsAsLongAsItStandsOnConsecutiveFrames) {
    Clip& level = sketch(R"(<g on="1-2,4" name="dial" frames="5"/><g on="1" name="door"/><g on="2" name="door"/>)",
                         R"(frames="4")");
    const ClipRef dial = level["dial"];
    const ClipRef door = level["door"];
    const ClipRef added = level.add(assets.timeline("sketch"), "added");
    dial->show(3);
    dial->bringToFront();

    level.show(2);
    EXPECT_EQ(level.children().back(), dial.get());
    EXPECT_EQ(level["dial"].frame(), 3);
    // The doors of frames 1 and 2 share a name but are two elements, so the first is discarded and
    // its reference becomes empty.
    EXPECT_FALSE(door);
    // The dial stands on 2 and on 4 but not on 3. Although the jump never stops at 3, the old dial
    // goes and a new one starts on its frame 1. The clip added by code belongs to no frame and
    // stays.
    level.show(4);
    EXPECT_FALSE(dial);
    EXPECT_EQ(level["dial"].frame(), 1);
    EXPECT_TRUE(added);
    EXPECT_THROW(level["door"], ArtError);
}

TEST_F(Timeline, PlaysEveryFrameAtItsOwnRate) {
    Clip& level = sketch(R"(<g name="fast" frames="9" rate="120"/><g name="wheel" frames="7" plays="loop"/>)");
    for (int frame = 2; frame <= 9; ++frame)
        level["fast"].script(frame, note(std::to_string(frame)));
    level["fast"].stopAt(7);
    EXPECT_FALSE(stage.busy());

    level["fast"].play();
    stage.advance(frameTime);
    // At 120 frames a second four frames fit in one frameTime, and the script of each must run,
    // not only that of the last.
    EXPECT_EQ(take(), "2 3 4 5");
    EXPECT_TRUE(stage.busy());
    stage.advance(1000 - frameTime);
    EXPECT_EQ(take(), "6 7");
    // The wheel makes 30 steps in the second; 30 % 7 is 2, so it is on frame 3.
    EXPECT_EQ(level["wheel"].frame(), 1 + 30 % 7);
    level["fast"].play();
    stage.advance(1000);
    EXPECT_EQ(take(), "8 9");
    EXPECT_FALSE(stage.busy());
}

// Frames 3 to 10 look alike, so the game need not wake for them; but the clip is on each at its own moment.
TEST_F(Timeline, ALoopRestsWhereNothingChangesYetKeepsTimeAndRunsWhatIsAdded) {
    Clip& level = sketch(R"(<g name="glint" frames="10" plays="loop" labels="shine:1 dark:4">
                              <use href="#box" keys="1; 3 x=30"/>
                            </g>
                            <g name="once" frames="10" plays="once"><use href="#box" keys="1; 3 x=30"/></g>)");
    Clip& glint = level["glint"];
    for (int frame = 1; frame < 25; ++frame) {
        EXPECT_EQ(glint.frame(), (frame - 1) % 10 + 1);
        EXPECT_EQ(stage.takeChanged(), (frame - 1) % 10 < 3) << frame;
        if (frame == 14) {
            // The loop is at rest on frame 4 at this point, with its next wake beyond frame 6. The
            // new script has to bring that wake forward, or it would run late.
            glint.script(6, [&] { note(std::to_string(glint.frame()) + " at " + std::to_string(stage.now()))(); });
            EXPECT_FALSE(stage.takeChanged());
        }
        stage.advance(frameTime);
        if (frame == 3) { // the clip that plays once comes first, to stop on its last frame
            // It is now 3 frames in. The clip that plays once reaches frame 10 after 9, which is 6
            // away, while the loop next changes on its return to frame 1, which is 7 away.
            EXPECT_NEAR(*stage.timeToNext(), 6 * frameTime, 1e-6);
        }
    }
    EXPECT_EQ(take(), "6 at " + std::to_string(15 * frameTime));
    EXPECT_EQ(level["once"].frame(), 10);
    EXPECT_FALSE(level["once"].playing());

    stage.advance(4 * frameTime);
    glint.stop();
    stage.advance(1000);
    // 28 frames have passed, and 28 % 10 + 1 is 9: stop must first bring the resting clip to the
    // frame that it has got to.
    EXPECT_EQ(glint.frame(), 9);
    EXPECT_EQ(glint.label(), "dark");
}

TEST_F(Timeline, AHiddenLoopRestsUntilItIsShownAndThenMovesFromWhereItHasGot) {
    Clip& level = sketch(R"(<g name="disc" frames="10" plays="loop" visibility="hidden">
                              <use href="#box" keys="1; 10 r=90" ease="linear"/>
                            </g>)");
    Clip& disc = level["disc"];
    stage.advance(frameTime);
    EXPECT_GT(*stage.timeToNext(), 5 * frameTime);
    stage.advance(3 * frameTime);
    EXPECT_EQ(disc.frame(), 5);
    disc.setVisible(true);
    // Showing the clip must also end its long rest, since from now on each frame looks different.
    EXPECT_NEAR(*stage.timeToNext(), frameTime, 1e-6);
    stage.advance(frameTime);
    EXPECT_EQ(disc.frame(), 6);
    const DrawList list = stage.drawList();
    ASSERT_EQ(list.size(), 1U);
    // Frame 6 is 5 of the 9 steps from frame 1 to frame 10, and 5/9 of 90 degrees is 50.
    EXPECT_NEAR(degrees(std::atan2(list[0].matrix.b, list[0].matrix.a)), 50, 0.01);
}

TEST_F(Timeline, AHandlerMayDiscardItsOwnClipWhichEndsAllThatItHadUnderWay) {
    Clip& level = sketch(R"(<g on="1" name="door"><use name="knob" href="#box"/></g>)", R"(frames="2")");
    Clip& knob = level["door.knob"];
    // The clip holds the only strong reference, so the weak one expires when the attachment is
    // destroyed with the clip.
    const std::weak_ptr<int> attachment = knob.attach<std::shared_ptr<int>>(std::make_shared<int>());
    knob.after(10, note("timeout"));
    knob.tween({.seconds = 1, .by = Point{5, 5}}, note("tween"));
    knob.on(Event::frame, note("frame"));
    knob.on(Event::press, [&] {
        // Frame 2 has no door, so this discards the knob within its own handler. The knob must
        // stay usable until the handler returns, but what is started on it from here on never
        // runs.
        level.show(2);
        knob.every(10, note("interval"));
        knob.tween({}, note("late tween"));
        note(knob.path())();
    });
    level["door"].on(Event::press, note("door"));
    level.on(Event::press, note("level"));

    stage.pointerDown({50, 50});
    stage.advance(2000);
    // The press goes on from the knob to its parents. The door went with the knob and hears
    // nothing; the level is still there and does.
    EXPECT_EQ(take(), "sketch.door.knob level");
    EXPECT_TRUE(attachment.expired());
    EXPECT_FALSE(stage.timeToNext());
}

TEST_F(Timeline, AnArrivalMayReplaceItself) {
    Clip& level = sketch("", R"(frames="3")");
    level.onArrival([&, first = note("the first arrival")] {
        level.onArrival(note("second"));
        // `first` is held by the handler that has just been replaced, so the running handler must
        // be kept alive until it returns.
        first();
    });
    level.show(2);
    level.show(3);
    EXPECT_EQ(take(), "the first arrival second");
}

TEST_F(Timeline, AsksForARedrawOnlyWhenSomethingVisibleChanges) {
    Clip& level = sketch(R"(<g name="lid" frames="9"><use href="#box" keys="3; 9 x=60"/></g>)");
    Clip& lid = level["lid"];
    const auto redraws = [&](const Action& change) {
        // Forgets earlier changes, so that the answer is about `change` alone.
        stage.takeChanged();
        change();
        return stage.takeChanged();
    };
    EXPECT_FALSE(redraws([&] { lid.show(3); }));
    EXPECT_TRUE(redraws([&] { lid.show(5); }));
    EXPECT_TRUE(redraws([&] { lid.setVisible(false); }));
    EXPECT_FALSE(redraws([&] { lid.moveTo({9, 9}); }));
    EXPECT_TRUE(redraws([&] { lid.setVisible(true); }));
    EXPECT_TRUE(redraws([&] { lid.remove(); }));
}

TEST_F(Timeline, LooksAheadIntoAnimationsAndIntoTheScreensThatMayComeNext) {
    Clip& level = sketch(R"(<use on="2" href="#box" x="500"/><use on="3" href="#box" y="300"/>
              <g name="door" frames="9"><use on="2-" name="key" href="#box"/><g keys="1; 9 x=9"><g name="lid"/></g></g>)",
                         R"(frames="3")");
    const auto upcoming = [&] {
        std::vector<Rect> solids;
        for (const Picture* picture : stage.upcomingPictures())
            solids.push_back(picture->solid);
        return solids;
    };
    const Rect key{0, 0, 100, 100};
    EXPECT_EQ(upcoming(), std::vector{key});
    level.mayGoTo(3);
    level.mayGoTo(2);
    level.mayGoTo(1);
    level.mayGoTo(3);
    // The screens follow in the order in which they were first named, 3 before 2. Naming 3 again
    // adds nothing, and neither does frame 1, which is being shown.
    EXPECT_EQ(upcoming(), (std::vector{key, Rect{0, 300, 100, 100}, Rect{500, 0, 100, 100}}));
    level.show(2);
    // The box of frame 2 is on the screen now and no longer upcoming, and the hint about frame 3
    // went with the old frame.
    EXPECT_EQ(upcoming(), std::vector{key});
}

TEST_F(Timeline, LooksAheadAtAPropAsItWasLeft) {
    Clip& level =
        sketch(R"(<g on="2" name="drawer" frames="2"><use on="1" href="#box"/><use on="2" href="#box" x="200"/></g>)",
               R"(frames="2")");
    const auto upcoming = [&] {
        level.mayGoTo(2);
        std::vector<Rect> solids;
        for (const Picture* picture : stage.upcomingPictures())
            solids.push_back(picture->solid);
        return solids;
    };
    EXPECT_EQ(upcoming(), std::vector{Rect(0, 0, 100, 100)});
    level.show(2);
    level["drawer"].show(2);
    level.show(1);
    // The drawer was on its frame 2 when the level left it, so the picture at x=200 is expected
    // and the one at 0 is not.
    EXPECT_EQ(upcoming(), std::vector{Rect(200, 0, 100, 100)});

    // The art is shared, and what one game did with it is no guide to another.
    Stage other;
    other.root().add(assets.timeline("sketch"), "sketch").mayGoTo(2);
    ASSERT_EQ(other.upcomingPictures().size(), 1U);
    EXPECT_EQ(other.upcomingPictures()[0]->solid, Rect(0, 0, 100, 100));
}

} // namespace
} // namespace pellivant

/*
 * Sends pointer events to a stage of sketched clips and checks which clip they reach and what its
 * handlers are told, in order. Events go in through the stage; answers come back through the
 * diary, through picked, or from a clip or the stage itself. Within a test each step starts from
 * the state the last one left.
 */
#include "support/sketch.h"

namespace pellivant {
namespace {

class Pointer : public SketchTest, protected Diary {
protected:
    std::string picked(Point at) {
        const Clip* clip = stage.pick(at);
        return clip ? clip->name() : "";
    }
};

TEST_F(Pointer, EventsBubbleAndAClickNeedsBothEndsInTheClip) {
    Clip& level = sketch(R"(<use name="a" href="#box"/><use name="b" href="#box" x="200"/>)");
    level["a"].on(Event::press, note("press"));
    level["a"].on(Event::release, note("release"));
    level["a"].on(Event::releaseAnywhere, note("anywhere"));
    level["a"].on(Event::click, note("click"));
    // Click is set a second time, yet a click is noted only once: the later handler takes the
    // place of the earlier.
    level["a"].on(Event::click, note("click"));
    level.on(Event::click, note("parent"));

    stage.pointerDown({50, 50});
    stage.pointerUp({60, 60});
    EXPECT_EQ(take(), "press release anywhere click parent");
    // The press is on a and the release on b, 200 to the right. So a gets no click, but both ends
    // lie within level, which does.
    stage.pointerDown({50, 50});
    stage.pointerUp({250, 50});
    EXPECT_EQ(take(), "press anywhere parent");
    stage.pointerDown({50, 50});
    stage.pointerUp({-20, 50});
    EXPECT_EQ(take(), "press anywhere");
    stage.pointerDown({50, 50});
    stage.pointerLost();
    EXPECT_EQ(take(), "press release anywhere");
}

TEST_F(Pointer, PassesThroughWhatIsHiddenClearLightOrSwitchedOff) {
    // The last two boxes lie on top of the others, one light and one at .3 opacity, and no pick
    // below stops at them.
    Clip& level = sketch(R"(<use name="under" href="#box"/>
                            <g name="over"><use href="#box"/><rect name="live" width="20" height="20"/></g>
                            <use href="#box" light=""/><use href="#box" opacity=".3"/>)");
    Clip& over = level["over"];
    EXPECT_EQ(picked({50, 50}), "over");
    over.setVisible(false);
    EXPECT_EQ(picked({50, 50}), "under");
    over.setVisible(true);
    over.setAlpha(0);
    EXPECT_EQ(picked({50, 50}), "under");
    over.setAlpha(1);
    over["live"].arm(Event::click, [] {});
    // Off shuts out the armed child as well; armedOnly lets live through at 10,10 but not the box
    // behind it at 50,50.
    over.setInput(Input::off);
    EXPECT_EQ(picked({10, 10}), "under");
    over.setInput(Input::armedOnly);
    EXPECT_EQ(picked({10, 10}), "live");
    EXPECT_EQ(picked({50, 50}), "under");
}

TEST_F(Pointer, InputIsHeldUntilEveryHolderHasLetGoOrIsGone) {
    Clip& level = sketch(R"(<g name="room"><use name="door" href="#box"/></g>
                            <g name="flight"/><g name="slide"/><g name="copy"><use name="hit" href="#box" x="300"/></g>)");
    Clip& room = level["room"];
    room["door"].arm(Event::click, [] {});
    const auto pickedDoor = [&] { return picked({50, 50}) == "door"; };

    room.holdInput(level["flight"]);
    room.holdInput(level["slide"]);
    // Slide holds twice but lets go once. The door is free as soon as flight is gone too, so a
    // holder counts once, however often it held.
    room.holdInput(level["slide"]);
    EXPECT_FALSE(pickedDoor());
    room.releaseInput(level["slide"]);
    EXPECT_FALSE(pickedDoor()) << "a later holder's release ends only its own hold";
    EXPECT_EQ(room.input(), Input::off);
    room.setInput(Input::on);
    EXPECT_FALSE(pickedDoor()) << "a hold is apart from what the clip is set to take";
    level["flight"].remove();
    EXPECT_TRUE(pickedDoor()) << "a hold ends with its holder";

    room.holdInput(level["slide"]);
    room.holdInput(room);
    room.releaseAllInput();
    EXPECT_TRUE(pickedDoor());

    Clip& copy = level["copy"];
    copy.setInput(Input::armedOnly);
    copy.holdInput(copy);
    copy.releaseInput(copy);
    EXPECT_EQ(copy.input(), Input::armedOnly) << "a release leaves a room copy passing taps through";
}

TEST_F(Pointer, HitTestsFollowShapeTransformAndWindow) {
    Clip& level = sketch(R"svg(<circle name="ring" r="40" fill="none" stroke="red" stroke-width="20"
                                       transform="translate(200 200) scale(2 1)"/>
                               <circle name="ball" r="10"/>
                               <g window="500 0 50 100"><use name="icon" href="#box" x="500"/></g>)svg");
    Clip& ring = level["ring"];
    Clip& ball = level["ball"];
    // The stroke runs from 30 to 50 around the centre, and twice that sideways: 60 to 100. So
    // 280,200 is 80 out and on the ring, while the centre is its hole. Turned by 90, the two spans
    // change places.
    EXPECT_NEAR(ring.bounds().width, 200, 1);
    EXPECT_TRUE(ring.covers({280, 200}));
    EXPECT_FALSE(ring.covers({200, 200}));
    ring.setRotation(90);
    EXPECT_TRUE(ring.covers({200, 280}));
    EXPECT_FALSE(ring.covers({280, 200}));

    ball.moveTo({200, 200});
    EXPECT_TRUE(ball.boundsOverlap(ring));
    EXPECT_FALSE(ball.pixelsOverlap(ring));
    // The ball now reaches 223 + 10 = 233, and the turned ring begins at 230.
    ball.moveTo({223, 200});
    EXPECT_TRUE(ball.pixelsOverlap(ring));

    EXPECT_EQ(picked({540, 50}), "icon");
    EXPECT_EQ(picked({560, 50}), "");
}

TEST_F(Pointer, ADragAndAHiddenPointerEndWithTheirClip) {
    Clip& level = sketch(R"svg(<g name="tray" transform="scale(2)"><use name="key" href="#box"/></g>)svg");
    Clip& key = level["tray.key"];
    key.arm(Event::press, [&] { key.startDrag(false); });
    // The pointer moves by 100,40 on the stage, which the tray's scale of 2 makes 50,20 for the
    // key.
    stage.pointerDown({20, 20});
    stage.pointerMove({120, 60});
    EXPECT_EQ(key.position(), (Point{50, 20}));
    EXPECT_EQ(stage.cursor(), Cursor::hand);
    key.hidePointer(true);
    EXPECT_EQ(stage.cursor(), Cursor::hidden);

    key.remove();
    stage.advance(0);
    stage.pointerUp({130, 60});
    EXPECT_EQ(stage.dragged(), nullptr);
    EXPECT_EQ(stage.cursor(), Cursor::arrow);
}

} // namespace
} // namespace pellivant

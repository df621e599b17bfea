// The rules for targets, on scenes of plain rectangles laid over the splash.

#include "play/reach.h"
#include "support/playing.h"

#include <deque>

namespace pellivant {
namespace {

/// A base of the fixture, so that it outlives the stage.
struct Rectangles {
    // Clip data points at these pictures by address. A deque keeps the addresses of its elements
    // when it grows at the end, where a vector could move them.
    std::deque<Picture> pictures;
    std::deque<ClipData> clips;
};

// Rectangles has to stay the first base: bases are built in this order and destroyed in reverse.
class Targets : protected Rectangles, public Playing {
protected:
    // Areas are in stage coordinates whatever the parent, as no offset is applied. An empty area
    // makes a mere container.
    Clip& box(Clip& parent, const std::string& name, Rect area) {
        Picture& picture = pictures.emplace_back();
        picture.box = picture.solid = area;
        return parent.add(clips.emplace_back(ClipData{.layers = {{.picture = &picture}}}), name);
    }

    Clip& button(Clip& parent, const std::string& name, Rect area) {
        Clip& clip = box(parent, name, area);
        clip.on(Event::click, [this, &clip] { clicked += clip.path() + " "; });
        return clip;
    }

    // Taking the record empties it, so each call reports its own clicks; two clicks from one tap
    // would show as two paths.
    std::string tapped(const std::string& target) {
        play("pace manual\ntap " + target);
        return std::exchange(clicked, "");
    }

    std::string whyNot(const std::string& line) { return game.attempt(line).text; }
    Point pointer() { return handset().stage().pointer(); }

    // Made once both bases exist, since it needs the stage and the deques. It covers the stage,
    // and its name begins the path of each clip in these tests.
    Clip& scene = box(handset().stage().root(), "s", stageRect);
    std::string clicked;
};

TEST_F(Targets, PressesTheTopmostMatchInReachAndPrefersOneWithAHandler) {
    // The paths asked for may leave out levels: "s.low.x" finds "s.low.inner.x".
    button(box(box(scene, "low", {}), "inner", {}), "x", {100, 100, 50, 50});
    Clip& high = button(box(scene, "high", {}), "x", {200, 100, 50, 50});
    // Added last and so on top, yet passed over as long as a match with a handler can be reached.
    // In the end it is pressed at its centre, 325,125, and no click is recorded.
    box(scene, "x", {300, 100, 50, 50});

    EXPECT_EQ(tapped("x"), "s.high.x ");
    EXPECT_EQ(pointer(), (Point{225, 125}));
    EXPECT_EQ(tapped("s.low.x"), "s.low.inner.x ");
    // The lid has no handler but still covers the upper button, which sends the tap to the lower
    // one.
    box(scene, "lid", high.bounds());
    EXPECT_EQ(tapped("x"), "s.low.inner.x ");
    scene["low"].setVisible(false);
    EXPECT_EQ(tapped("x"), "");
    EXPECT_EQ(pointer(), (Point{325, 125}));
}

TEST_F(Targets, FindsASliverAndAvoidsTheHandlersOfChildren) {
    // The button spans x from 100 to 401 and the lids cover 100 to 377 and 378 to 478, so one unit
    // near 377 is all that can be pressed.
    button(scene, "under", {100, 100, 301, 200});
    box(scene, "lid", {100, 100, 277, 200});
    box(scene, "lid", {378, 100, 100, 200});
    EXPECT_EQ(tapped("under"), "s.under ");

    // The centre of the outer button, 700,200, lies on the knob, so the press has to land
    // elsewhere; otherwise the path would end in "knob".
    button(button(scene, "outer", {600, 100, 200, 200}), "knob", {650, 150, 100, 100});
    EXPECT_EQ(tapped("outer"), "s.outer ");
}

TEST_F(Targets, SaysWhyItCannotPress) {
    button(scene, "hidden", {0, 0, 50, 50}).setVisible(false);
    button(scene, "away", {1500, 0, 50, 50});
    button(scene, "deaf", {100, 0, 50, 50}).setInput(Input::off);
    button(scene, "under", {200, 0, 50, 50});
    box(scene, "lid", {200, 0, 50, 50});
    // A target can be a name, a path or a point, and whatever a tap refuses must also count as not
    // armed.
    for (const auto& [name, reason] : {std::pair{"hidden", "is hidden"},
                                       {"away", "off the screen"},
                                       {"deaf", "input is off"},
                                       {"under", "covered by 's.lid'"},
                                       {"lid.under", "there is no"},
                                       {"2000,5", "off the screen"}}) {
        EXPECT_NE(whyNot(std::string("tap ") + name).find(reason), std::string::npos) << name;
        play(std::string("expect not armed ") + name);
    }
    // Nothing is listed, though the scene and the lid are visible, because neither has a handler.
    EXPECT_EQ(whyNot("targets"), "[]");
}

TEST_F(Targets, LooksAtAVisibleMatchAndThenTheShallowest) {
    // The deeper match is added later and lies elsewhere, so the first move shows that depth
    // decides, not stacking order.
    Clip& shallow = box(scene, "x", {100, 100, 50, 50});
    box(box(scene, "deep", {}), "x", {200, 100, 50, 50});
    play("move x");
    EXPECT_EQ(pointer(), (Point{125, 125}));
    shallow.setVisible(false);
    play("move x\nexpect shown x");
    EXPECT_EQ(pointer(), (Point{225, 125}));
    // Hiding the parent is enough to make the match inside it count as not shown.
    scene["deep"].setVisible(false);
    play("expect not shown x");
}

TEST_F(Targets, ADragTakesFramesAndEndsWhereItsDestinationWas) {
    Clip& board = box(scene, "board", {500, 200, 100, 100});
    Clip& piece = box(board, "piece", {100, 200, 100, 100});
    int framesSeen = 0;
    Point released;
    piece.on(Event::press, [&] { piece.startDrag(false); });
    piece.on(Event::frame, [&] { ++framesSeen; });
    piece.on(Event::release, [&] { released = pointer(); });
    play("pace manual\ndrag piece board");
    // The board's bounds include the piece: x from 100 to 600, centre 350. As the piece moves
    // right they shrink, and their centre shifts, so the destination must be worked out before the
    // drag begins.
    EXPECT_EQ(released, (Point{350, 250}));
    EXPECT_GT(framesSeen, 2);
}

TEST_F(Targets, ATapThatChangesTheScreenIsStillReleasedAndARepeatLooksAgain) {
    int releases = 0;
    // The bubble is gone by the time of the release, so the scene beneath counts it.
    scene.on(Event::release, [&] { ++releases; });
    for (const double x : {100.0, 200.0}) {
        Clip& bubble = box(scene, "bubble", {x, 100, 50, 50});
        bubble.on(Event::press, [&bubble] { bubble.remove(); });
    }
    // Both bubbles share a name. A repeat that kept its first target would leave the other one
    // shown.
    play("pace manual\ntap bubble x2\nexpect not shown bubble");
    EXPECT_EQ(releases, 2);
}

TEST(Screens, PointersLandOnWholePixelsAndSmallNudgesAddUp) {
    Playthrough game(Screen{256, 144});
    game.play("move 101,103");
    // A pixel here is 4 stage units wide: 101 is 25.25 pixels and goes to 100, while 103 is 25.75
    // and goes to 104.
    EXPECT_EQ(game.handset().stage().pointer(), (Point{100, 104}));
    game.play("nudge 1,-1 x11");
    // Eleven nudges make 111,93, which rounds to 112,92. If each were rounded by itself, the
    // pointer would never leave 100,104.
    EXPECT_EQ(game.handset().stage().pointer(), (Point{112, 92}));
}

TEST(Screens, OnAScreenOfAnotherShapeAFingerAimedAtTheStageLandsOnItNearTheAim) {
    // The first and last screens are narrower in shape than the stage and the second is wider, so
    // the bars fall on different sides.
    for (const Screen screen : {Screen{801, 613}, Screen{2337, 1080}, Screen{300, 1000}}) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        const Letterbox letterbox(screen.width, screen.height);
        const double pixel = stageRect.width / letterbox.area().width;
        for (const Point aim : {Point{0, 0}, Point{512, 288}, Point{1023.9, 575.9}, Point{3.3, 570.2}}) {
            const Point lands = screen.snap(aim);
            EXPECT_TRUE(stageRect.contains(lands)) << lands.x << "," << lands.y;
            // On a pixel of the picture, as `shot` paints it.
            const Point shown = letterbox.fromStage()(lands);
            EXPECT_NEAR(shown.x, std::round(shown.x), 1e-6);
            EXPECT_NEAR(shown.y, std::round(shown.y), 1e-6);
            // A whole pixel is allowed, not the half that plain rounding needs, which leaves room
            // to step back inside at an edge.
            EXPECT_LE(std::abs(lands.x - aim.x), pixel);
            EXPECT_LE(std::abs(lands.y - aim.y), pixel);
        }
    }
}

} // namespace
} // namespace pellivant

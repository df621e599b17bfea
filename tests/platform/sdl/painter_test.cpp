/*
 * Paints sketched stages to image files and checks the pixels read back, then tests the texture
 * cache on its own. In the Painting tests a sketch comes first, then shoot, which leaves its
 * result in shot for shows and ink to read; neither works before a shot is taken. In the cache
 * tests the recipes note a key whenever they make a picture, so the text in made tells what the
 * cache did not have.
 */
#include "platform/folders.h"
#include "platform/letterbox.h"
#include "sdl/camera.h"
#include "sdl/images.h"
#include "sdl/soft_canvas.h"
#include "sdl/texture_cache.h"
#include "support/sketch.h"

#include <mutex>

namespace pellivant {
namespace {

class Painting : public SketchTest {
protected:
    void shoot(int width = 1024, int height = 576, const std::string& name = "shot.png") {
        Camera(assets).shoot(stage, width, height, folder / name);
        shot = loadImage(pixels, folder / name);
    }

    testing::AssertionResult shows(int x, int y, Colour colour) const {
        const Pixel pixel = rowOf(*shot, y)[x];
        // Red, green and blue are compared one by one, and each may be 6 off, which leaves room
        // for rounding and for the JPEG shot. The top eight bits are ignored.
        for (const unsigned shift : {0U, 8U, 16U})
            if (std::abs(int(pixel >> shift & 255U) - int(colour >> shift & 255U)) > 6)
                return testing::AssertionFailure() << x << "," << y << " is " << testing::PrintToString(pixel);
        return testing::AssertionSuccess();
    }

    /// The box around all that is not black.
    Rect ink() const {
        // A pixel counts once one of its channels reaches 128, so faint edges stay out of the box.
        // With no such pixel the box stays empty.
        Rect box;
        for (int y = 0; y < shot->h; ++y)
            for (int x = 0; x < shot->w; ++x)
                if ((rowOf(*shot, y)[x] & 0x808080U) != 0)
                    box = box.united({1.0 * x, 1.0 * y, 1, 1});
        return box;
    }

    // Declared before shot so that it is destroyed after it: a surface hands its pixels back to
    // the pool when it goes.
    PixelPool pixels;
    Surface shot;
};

TEST_F(Painting, PicturesFollowMatrixAndWindowAtAnySize) {
    sketch(R"svg(<use name="a" href="#box" fill="red" transform="translate(200 100) skewX(45)"/>
                 <g window="600 0 50 576"><use name="b" href="#box" fill="blue" x="600"/></g>)svg");
    shoot(512, 576, "shot.jpg"); // the stage at half its size, 144 pixels down
    // Pixel 155,219 is stage point 310,150, as x doubles and y is (219 - 144) * 2. The skew moves
    // that row right by 50, so the red box begins at 250 there and 110, which is 220, misses it.
    // The window ends at 650: 312 is 624 and inside, 340 is 680 and outside.
    EXPECT_TRUE(shows(155, 219, 0xFF0000));
    EXPECT_TRUE(shows(110, 219, 0));
    EXPECT_TRUE(shows(312, 169, 0x0000FF));
    EXPECT_TRUE(shows(340, 169, 0));
}

TEST_F(Painting, TheStageKeepsItsShapeBetweenDarkBars) {
    Clip& stage = sketch(R"(<rect name="backdrop" width="1024" height="576" fill="white"/>
                            <circle name="spot" cx="512" cy="288" r="200" fill="white"/>)");
    for (const auto& [width, height] : {std::pair{1000, 300}, {300, 1000}, {801, 613}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        const Rect area = Letterbox(width, height).area();
        stage["backdrop"].setVisible(true);
        shoot(width, height);
        const Rect lit = ink();
        EXPECT_NEAR(lit.x, area.x, 1);
        EXPECT_NEAR(lit.y, area.y, 1);
        EXPECT_NEAR(lit.right(), area.right(), 1);
        EXPECT_NEAR(lit.bottom(), area.bottom(), 1);

        stage["backdrop"].setVisible(false);
        shoot(width, height);
        const Rect spot = ink();
        EXPECT_NEAR(spot.width, spot.height, 1.5);
        EXPECT_NEAR(spot.centre().x, area.centre().x, 1);
        EXPECT_NEAR(spot.centre().y, area.centre().y, 1);
    }
}

TEST_F(Painting, ATurnedTranslucentPictureHasNoSeam) {
    Clip& pane = sketch(R"(<use name="pane" href="#box" fill="white" x="200" y="100" opacity=".5"/>)")["pane"];
    pane.setRotation(45);
    shoot();
    // Half of white over black is 808080. Where parts of the picture overlapped, the white would
    // go on twice and come out lighter; in a gap, darker.
    for (int y = 140; y < 200; ++y)
        for (int x = 170; x < 230; ++x)
            ASSERT_TRUE(shows(x, y, 0x808080));
}

TEST_F(Painting, AGlowHasItsOwnColourAndLinesHaveRoundEnds) {
    Clip& level = sketch(R"(<use name="key" href="#box" fill="blue" x="100" y="100"/>)");
    level["key"].setGlow(Glow{.colour = 0xFF0000, .strength = 4});
    level.drawLine({{400, 100}, {400, 300}, 40, 0x00FF00});
    shoot();
    EXPECT_TRUE(shows(150, 150, 0x0000FF));
    EXPECT_TRUE(shows(98, 150, 0xFF0000));
    EXPECT_TRUE(shows(90, 150, 0));
    // The line reaches 20 from its axis. 417 is 17 to the side and 317 is 17 past the end, both
    // within reach; 417,317 is about 24 from the end point, where only a square end would cover
    // it.
    EXPECT_TRUE(shows(417, 200, 0x00FF00));
    EXPECT_TRUE(shows(400, 317, 0x00FF00));
    EXPECT_TRUE(shows(417, 317, 0));
}

TEST_F(Painting, AFieldStandsWhereTheSameWordsWouldBeBaked) {
    std::filesystem::create_directory_symlink(findAssets() / "fonts", folder / "fonts");
    Clip& level =
        sketch(R"(<g font-family="Vollkorn" font-weight="bold" font-size="40" text-anchor="middle" fill="#ffffff">
                              <text on="1" x="500" y="300">Score 14</text><text on="2" name="field" x="500" y="300"/>
                            </g>)",
               R"(frames="2")");
    shoot();
    const Rect baked = ink();
    level.show(2);
    shoot();
    EXPECT_TRUE(ink().empty());
    level["field"].setText("Score 14");
    shoot();
    const Rect field = ink();
    for (const auto side : {&Rect::x, &Rect::y, &Rect::width, &Rect::height})
        EXPECT_NEAR(field.*side, baked.*side, 2);
}

TEST_F(Painting, RedrawingOnlyWhatChangedLeavesNoTrace) {
    Clip& level = sketch(R"(<circle r="400" fill="tan"/><use name="a" href="#box" fill="red"/>
                            <use name="b" href="#box" x="50" fill="blue" opacity=".5"/>)");
    Camera camera(assets);
    for (const Action& change :
         std::vector<Action>{[] {},
                             [&] {
                                 level["a"].moveTo({30.3, 70.7});
                             },
                             [&] { level["a"].setRotation(30); }, [&] { level["a"].bringToFront(); },
                             [&] { level["b"].setAlpha(1); }, [&] { level["a"].remove(); }}) {
        // The changes add up from pass to pass, and a is removed last because the earlier ones
        // look it up. The kept camera may redraw only a part, while shoot paints the same state
        // with a new camera for comparison.
        change();
        camera.shoot(stage, 256, 144, folder / "again.png");
        shoot(256, 144);
        const Surface again = loadImage(pixels, folder / "again.png");
        for (int y = 0; y < again->h; ++y)
            for (int x = 0; x < again->w; ++x)
                ASSERT_TRUE(shows(x, y, rowOf(*again, y)[x]));
    }
}

TEST_F(Painting, APicturesPixelsGoBackToItsPoolWithItForTheNextOfItsSize) {
    sketch(R"(<use href="#box"/>)");
    shoot(256, 144);
    // This local hides the pool of the same name. The address is only compared, never read, once
    // shot has let it go.
    void* const pixels = shot->pixels;
    shot.reset();
    EXPECT_EQ(this->pixels.waitingBytes(), std::size_t{4} * 256 * 144);
    shot = loadImage(this->pixels, folder / "shot.png");
    EXPECT_EQ(shot->pixels, pixels);
    EXPECT_EQ(this->pixels.waitingBytes(), 0U);
}

TEST_F(Painting, FailuresThrow) {
    sketch(R"(<use href="#box"/>)");
    EXPECT_THROW(shoot(64, 36, "nowhere/shot.png"), std::runtime_error);
    EXPECT_THROW(shoot(0, 36), std::invalid_argument);
    std::filesystem::remove_all(folder / "sketch");
    EXPECT_THROW(shoot(), std::runtime_error);
}

TEST(TextureCache, DropsWhatIsLongestUnusedButNothingOfThisFrame) {
    SoftCanvas canvas;
    TextureCache cache(canvas, 800); // room for two
    std::string made;
    const auto frame = [&](const std::string& keys) {
        cache.beginFrame();
        for (const char key : keys)
            cache.get({{key}, [&] { return made += key, blankImage(10, 10); }});
    };
    // Each picture takes 10 * 10 * 4 = 400 bytes. c pushes out b, as a was used since; then b is
    // made again and pushes out c.
    for (const char* keys : {"a", "b", "a", "c", "a", "b"})
        frame(keys);
    EXPECT_EQ(std::exchange(made, {}), "abcb");
    // Three pictures need 1200 bytes, yet the second xyz makes nothing: what this frame uses stays
    // even beyond the limit, until the next frame.
    frame("xyzxyz");
    EXPECT_EQ(made, "xyz");
    frame("a");
    EXPECT_EQ(cache.bytes(), 800U);
}

TEST(TextureCache, MakesWhatMayComeNextAheadOnItsOwnThreadAndWithinItsRoom) {
    SoftCanvas canvas;
    TextureCache cache(canvas, 400, 800); // room for one at hand, and for two ahead
    std::mutex guard;
    std::string made;
    const auto recipe = [&](char key) {
        // The key is copied, since recipe has returned by the time the cache's thread makes the
        // picture.
        return Recipe{{key},
                      [&, key] {
                          const std::scoped_lock lock(guard);
                          made += key;
                          return blankImage(10, 10);
                      },
                      [] { return std::size_t{400}; }};
    };
    const auto show = [&](char key) {
        cache.beginFrame();
        cache.load({recipe(key)});
    };
    show('a');
    cache.lookAhead({recipe('b'), recipe('c'), recipe('d')});
    cache.settle();
    EXPECT_EQ(made, "abc"); // the likeliest, as far as there is room
    show('b');
    EXPECT_EQ(made, "abc"); // taken, not made again
    cache.lookAhead({recipe('d'), recipe('e')});
    cache.settle();
    EXPECT_EQ(made, "abcde"); // c, no longer wanted, stayed until e needed its room
    // d was made ahead and is only taken; c was dropped for e, so it is made again.
    show('d');
    show('c');
    EXPECT_EQ(made, "abcdec");
}

} // namespace
} // namespace pellivant

// The game's window, opened by the test itself on a virtual screen.

#include "real_window/process.h"
#include "real_window/virtual_screen.h"
#include "sdl/images.h"
#include "sdl/window.h"
#include "support/sketch.h"

#include <cstdlib>

namespace pellivant {
namespace {

class OwnWindow : public SketchTest {
protected:
    void SetUp() override { setenv("DISPLAY", screen.name().c_str(), 1); }

    /// The art of a level that is one screen of one colour.
    const Picture& screenOf(const std::string& name, const std::string& colour) {
        write(name + "/timeline.svg", R"(<rect width="1024" height="576" fill=")" + colour + R"("/>)");
        bake::bakeFolder(folder / "art" / name, folder / name, folder / "cache");
        return *assets.timeline(name).layers.at(0).picture;
    }

    /// As the main loop does: the window is shown the stage whenever the stage says that it has changed, or the
    /// screen has lost the window's pixels.
    void pass(Window& window) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                window.forgetShown();
                stale_ = true;
            }
        }
        if (std::exchange(stale_, false) | stage.takeChanged())
            window.show(stage.drawList());
    }

    bool shows(Colour colour) const {
        const Surface picture = screen.picture();
        const Pixel middle = rowOf(*picture, picture->h / 2)[picture->w / 2];
        for (const unsigned shift : {0U, 8U, 16U})
            if (std::abs(int(middle >> shift & 255U) - int(colour >> shift & 255U)) > 8)
                return false;
        return true;
    }

    VirtualScreen screen;

private:
    bool stale_ = true;
};

TEST_F(OwnWindow, ShowsTheArtThatComesToWhereTheArtOfTheLevelBeforeWasLetGo) {
    const Picture& red = screenOf("red", "#ff0000");
    const Picture& blue = screenOf("blue", "#0000ff");
    // Where the art of the level on show lies, and where the next level's art is read once that is let go.
    Picture memory = red;
    const ClipData level{.layers = {Layer{.picture = &memory}}};

    Window window(assets);
    stage.root().add(level, "level");
    ASSERT_TRUE(eventually([&] { return pass(window), shows(0xFF0000); }));

    stage.root()["level"].remove();
    stage.advance(0); // the last that held the art
    memory = blue;
    stage.root().add(level, "level");
    EXPECT_TRUE(eventually([&] { return pass(window), shows(0x0000FF); }));
}

} // namespace
} // namespace pellivant

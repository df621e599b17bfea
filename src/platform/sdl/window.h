#pragma once

#include "platform/letterbox.h"
#include "platform/stage.h"
#include "sdl/gpu_canvas.h"
#include "sdl/painter.h"
#include "sdl/soft_canvas.h"

namespace pellivant {

/// The game's window, with the stage as large as fits in it, in its own shape. Throws if there is no display.
class Window {
public:
    explicit Window(const Assets& assets);

    /// Paints the list. Without a graphics card, only what differs from the picture before is painted and sent to the
    /// screen.
    void show(const DrawList& list);
    /// The screen has lost the window's pixels: the next `show` sends all of them.
    void forgetShown() { screenIsWhole_ = false; }
    Painter& painter() { return painter_; }
    void setCursor(Cursor cursor);
    /// From the coordinates of SDL's pointer events.
    Point toStage(int x, int y) const;
    /// Likewise for a press, which finds nothing beside the stage.
    std::optional<Point> pressAt(int x, int y) const;
    /// The time from one refresh of its display to the next.
    Milliseconds refreshTime() const;

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    Letterbox letterbox() const;

    Video video_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_; ///< none without a graphics card
    Handle<SDL_Cursor, SDL_FreeCursor> hand_;
    Cursor cursor_ = Cursor::arrow;
    GpuCanvas gpuCanvas_;
    SoftCanvas softCanvas_;
    Painter painter_;
    bool screenIsWhole_ = false; ///< whether the screen has all of the software canvas's picture
};

} // namespace pellivant

#pragma once

#include "platform/stage.h"
#include "sdl/painter.h"
#include "sdl/soft_canvas.h"

#include <chrono>

namespace pellivant {

inline Milliseconds wallClock() {
    return std::chrono::duration<Milliseconds, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// By the wall clock.
template <class Work>
Milliseconds timeOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<Milliseconds, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Paints as the window does, and tells the time spent getting ready apart from the time spent on pixels, which in a
/// window is the graphics card's.
class Display {
public:
    struct Cost {
        Milliseconds listing = 0;
        Milliseconds loading = 0; ///< of the textures that were not at hand
    };

    explicit Display(const Assets& assets) : painter_(canvas_, assets) {
        canvas_.resize(static_cast<int>(stageRect.width), static_cast<int>(stageRect.height));
    }

    /// Then, as the window does, has what may come next made ready on the side.
    Cost refresh(Stage& stage) {
        if (!stage.takeChanged())
            return {};
        DrawList list;
        const Milliseconds listing = timeOf([&] { list = stage.drawList(); });
        canvas_.drawing = 0;
        const Milliseconds painting = timeOf([&] { painter_.paint(list); });
        if (stage.timeToNext() != 0)
            painter_.lookAhead(stage.upcomingPictures());
        return {listing, painting - canvas_.drawing};
    }
    /// Waits for what is being made ready.
    void settle() { painter_.settle(); }

private:
    struct TimedCanvas : SoftCanvas {
        Milliseconds drawing = 0;

        SDL_Rect begin() override {
            SDL_Rect area{};
            drawing += timeOf([&] { area = SoftCanvas::begin(); });
            return area;
        }
        void draw(const Texture& texture, const Stamp& stamp) override {
            drawing += timeOf([&] { SoftCanvas::draw(texture, stamp); });
        }
        void end() override {
            drawing += timeOf([&] { SoftCanvas::end(); });
        }
    };

    TimedCanvas canvas_;
    Painter painter_;
};

} // namespace pellivant

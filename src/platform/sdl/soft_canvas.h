#pragma once

#include "sdl/canvas.h"

namespace pellivant {

/// Draws with the processor. SDL's own software renderer would not do: it filters nothing that is turned or skewed,
/// snaps to whole pixels, and leaves a seam across translucent quads.
class SoftCanvas : public Canvas {
public:
    /// Keeps the pixels that it has if the size is the same.
    void resize(int width, int height);
    SDL_Surface& image() const { return *image_; }

    SDL_Rect begin() override;
    Texture adopt(Surface image) override;
    void draw(const Texture& texture, const Stamp& stamp) override;

private:
    Surface image_;
};

} // namespace pellivant

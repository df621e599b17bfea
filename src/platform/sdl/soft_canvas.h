#pragma once

#include "sdl/canvas.h"

namespace pellivant {

/// Draws with the processor. SDL's own software renderer would not do: it filters nothing that is turned or skewed,
/// snaps to whole pixels, and leaves a seam across translucent quads.
///
/// Only the part that differs from the picture before is drawn again, so a ticking clock costs next to nothing.
class SoftCanvas : public Canvas {
public:
    /// Keeps the pixels that it has if the size is the same.
    void resize(int width, int height);
    SDL_Surface& image() const { return *image_; }

    SDL_Rect begin() override;
    Texture adopt(Surface image) override;
    void draw(const Texture& texture, const Stamp& stamp) override;
    void end() override;

private:
    struct Stroke {
        const Texture* texture; ///< valid only while its picture is being made
        std::uint64_t serial;
        Stamp stamp; ///< its clip is cut to the pixels that it can touch

        bool operator==(const Stroke& other) const;
    };

    SDL_Rect damage() const;
    void rasterise(const Texture& texture, const Stamp& stamp);

    Surface image_;
    std::vector<Stroke> strokes_;
    std::vector<Stroke> shown_;
    std::uint64_t lastSerial_ = 0;
};

} // namespace pellivant

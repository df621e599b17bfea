#pragma once

#include "sdl/canvas.h"

namespace pellivant {

/// Draws with the processor. SDL's own software renderer would not do: it filters nothing that is turned or skewed,
/// snaps to whole pixels, and leaves a seam across translucent quads.
///
/// Only the parts that differ from the picture before are drawn again, so a ticking clock costs next to nothing.
class SoftCanvas : public Canvas {
public:
    /// Keeps the pixels that it has if the size is the same.
    void resize(int width, int height);
    SDL_Surface& image() const { return *image_; }
    /// Where the last picture differs from the one before it, in a few rectangles that do not overlap.
    const std::vector<SDL_Rect>& changed() const { return changed_; }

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

    std::vector<SDL_Rect> damage() const;
    void rasterise(const Texture& texture, const Stamp& stamp);

    Surface image_;
    std::vector<Stroke> strokes_;
    std::vector<Stroke> shown_;
    std::vector<SDL_Rect> changed_;
    std::uint64_t lastSerial_ = 0;
};

} // namespace pellivant

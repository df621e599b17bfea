#pragma once
// Where pixels come from. Every image is 0xAARRGGBB with straight alpha; an opaque one has SDL_BLENDMODE_NONE.

#include "sdl/handles.h"
#include "sdl/pixel_pool.h"

#include <cstdint>
#include <filesystem>

namespace pellivant {

using Pixel = std::uint32_t;

inline Pixel* rowOf(const SDL_Surface& image, int y) {
    return static_cast<Pixel*>(image.pixels) + std::ptrdiff_t{y} * (image.pitch / 4);
}

bool isOpaque(SDL_Surface& image);

/// Clear.
Surface blankImage(int width, int height);
/// Decodes a JPEG or PNG straight into the form above, with the alpha of a picture whose own file cannot hold that
/// decoded beside it at the same time. Their pixels come from the pool, and go back to it with the image. May be called
/// on any thread.
Surface loadImage(PixelPool& pixels, const std::filesystem::path& file, const std::filesystem::path& alphaFile = {});
/// What `loadImage` will take for its pixels, from the file's header alone. May be called on any thread.
std::size_t imageBytes(const std::filesystem::path& file);
/// Keeps only the alpha, so that a tint gives the image any colour.
Surface whitened(Surface image);
/// A white, level line with round ends, centred in a clear rim.
Surface lineImage(double length, double width);
/// Half as wide and high, each pixel the mean of four.
Surface halved(const SDL_Surface& image);

} // namespace pellivant

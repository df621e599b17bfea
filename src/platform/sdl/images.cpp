#include "sdl/images.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace pellivant {
namespace {

constexpr Pixel white = 0xFFFFFF;

Surface decode(const std::filesystem::path& file) {
    // Left to themselves, the decoders would start up in several threads at once.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    return Surface(orThrow(IMG_Load(file.c_str()), "cannot read " + file.string()));
}

} // namespace

bool isOpaque(SDL_Surface& image) {
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(&image, &mode);
    return mode == SDL_BLENDMODE_NONE;
}

Surface blankImage(int width, int height) {
    return Surface(orThrow(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
                           "no room for an image"));
}

Surface loadImage(const std::filesystem::path& file, const std::filesystem::path& alphaFile) {
    Surface decoded = decode(file);
    const bool opaque = decoded->format->Amask == 0 && alphaFile.empty();
    Surface image(
        orThrow(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0), "no room for an image"));
    decoded.reset();
    SDL_SetSurfaceBlendMode(image.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (alphaFile.empty())
        return image;
    const Surface alpha = decode(alphaFile);
    if (alpha->w != image->w || alpha->h != image->h || alpha->format->BytesPerPixel != 1)
        throw std::runtime_error(alphaFile.string() + " does not fit its picture");
    for (int y = 0; y < image->h; ++y) {
        const auto* grey = static_cast<const std::uint8_t*>(alpha->pixels) + std::ptrdiff_t{y} * alpha->pitch;
        for (Pixel& pixel : std::span(rowOf(*image, y), image->w))
            pixel = (pixel & white) | Pixel{*grey++} << 24U;
    }
    return image;
}

Surface whitened(Surface image) {
    for (int y = 0; y < image->h; ++y)
        for (Pixel& pixel : std::span(rowOf(*image, y), image->w))
            pixel |= white;
    return image;
}

Surface lineImage(double length, double width) {
    const auto withRim = [](double size) { return static_cast<int>(std::ceil(size)) + 2; };
    Surface image = blankImage(withRim(length + width), withRim(width));
    for (int y = 0; y < image->h; ++y) {
        for (int x = 0; x < image->w; ++x) {
            const double pastEnd = std::max(0.0, std::abs(x + 0.5 - image->w / 2.0) - length / 2);
            const double inside = width / 2 - std::hypot(pastEnd, y + 0.5 - image->h / 2.0);
            rowOf(*image, y)[x] = static_cast<Pixel>(255 * std::clamp(inside + 0.5, 0.0, 1.0)) << 24U | white;
        }
    }
    return image;
}

Surface halved(const SDL_Surface& image) {
    constexpr Pixel lanes = 0x00FF00FF; // two channels are summed at a time
    Surface half = blankImage(image.w / 2, image.h / 2);
    for (int y = 0; y < half->h; ++y) {
        const Pixel* upper = rowOf(image, 2 * y);
        const Pixel* lower = rowOf(image, 2 * y + 1);
        for (Pixel& pixel : std::span(rowOf(*half, y), half->w)) {
            const auto mean = [&](unsigned shift) {
                const auto part = [&](Pixel source) { return source >> shift & lanes; };
                const Pixel sum = part(upper[0]) + part(upper[1]) + part(lower[0]) + part(lower[1]) + 0x00020002;
                return (sum >> 2U & lanes) << shift;
            };
            pixel = mean(0) | mean(8);
            upper += 2;
            lower += 2;
        }
    }
    return half;
}

} // namespace pellivant

#pragma once

#include "platform/clip_data.h"
#include "sdl/handles.h"

namespace pellivant {

/// An image in the form that one kind of canvas draws from.
struct Texture {
    int width = 0;
    int height = 0;
    std::uint64_t serial = 0;                       ///< tells it from a later one at the same address
    Surface pixels;                                 ///< for the processor
    Handle<SDL_Texture, SDL_DestroyTexture> upload; ///< for the graphics card
};

/// How a texture is put down.
struct Stamp {
    Matrix matrix; ///< from the texture's pixels to the canvas's
    SDL_Rect clip;
    double alpha = 1;
    Colour tint = 0xFFFFFF; ///< multiplies the texture's colours
};

/// The one operation that all painting comes down to: a filtered image under an affine map.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// Starts a picture on black, and tells its area in pixels.
    virtual SDL_Rect begin() = 0;
    virtual Texture adopt(Surface image) = 0;
    virtual void draw(const Texture& texture, const Stamp& stamp) = 0;
    /// The picture is whole only now, and its textures must last until then.
    virtual void end() {}
};

} // namespace pellivant

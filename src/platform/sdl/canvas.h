#pragma once

#include "platform/clip_data.h"
#include "sdl/handles.h"

namespace pellivant {

/// An image in the form that one kind of canvas draws from.
struct Texture {
    int width = 0;
    int height = 0;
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

    /// Clears it to black, and tells its area in pixels.
    virtual SDL_Rect begin() = 0;
    virtual Texture adopt(Surface image) = 0;
    virtual void draw(const Texture& texture, const Stamp& stamp) = 0;
};

} // namespace pellivant

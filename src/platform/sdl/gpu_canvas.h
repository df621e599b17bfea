/*
 * The canvas keeps a bare pointer to its SDL renderer and never destroys it, so the renderer must
 * outlive it.
 */
#pragma once

#include "sdl/canvas.h"

namespace pellivant {

/// Draws with the graphics card.
class GpuCanvas : public Canvas {
public:
    explicit GpuCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}

    SDL_Rect begin() override;
    Texture adopt(Surface image) override;
    void draw(const Texture& texture, const Stamp& stamp) override;

private:
    SDL_Renderer* renderer_;
};

} // namespace pellivant

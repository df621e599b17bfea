/*
 * Clears the frame, turns images into textures and draws each texture as two triangles whose
 * corners the stamp's matrix places. All of it goes through one SDL renderer, on which every draw
 * leaves its own clip rectangle.
 */
#include "sdl/gpu_canvas.h"

#include <array>

namespace pellivant {

SDL_Rect GpuCanvas::begin() {
    // Lifts the clip that the last draw of the frame before left set.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
    SDL_Rect area{};
    SDL_GetRendererOutputSize(renderer_, &area.w, &area.h);
    return area;
}

Texture GpuCanvas::adopt(Surface image) {
    Texture texture{.width = image->w, .height = image->h};
    texture.upload.reset(orThrow(SDL_CreateTextureFromSurface(renderer_, image.get()), "no room for a texture"));
    SDL_SetTextureScaleMode(texture.upload.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture.upload.get(), SDL_BLENDMODE_BLEND); // an opaque picture may yet be faded
    return texture;
}

void GpuCanvas::draw(const Texture& texture, const Stamp& stamp) {
    // The tint is read as 0xRRGGBB: 0xFF8000 gives 255, 128, 0. An alpha of 0.5 becomes 128. SDL
    // multiplies the texture by this colour.
    const SDL_Color colour{static_cast<Uint8>(stamp.tint >> 16U), static_cast<Uint8>(stamp.tint >> 8U),
                           static_cast<Uint8>(stamp.tint), static_cast<Uint8>(std::lround(255 * stamp.alpha))};
    const auto corner = [&](float u, float v) {
        const Point at = stamp.matrix(Point{double{u} * texture.width, double{v} * texture.height});
        return SDL_Vertex{{static_cast<float>(at.x), static_cast<float>(at.y)}, colour, {u, v}};
    };
    const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    // Both triangles share the diagonal from corner 0 to corner 2.
    constexpr std::array triangles{0, 1, 2, 0, 2, 3};
    SDL_RenderSetClipRect(renderer_, &stamp.clip);
    SDL_RenderGeometry(renderer_, texture.upload.get(), corners.data(), corners.size(), triangles.data(),
                       triangles.size());
}

} // namespace pellivant

#pragma once

#include "platform/assets.h"
#include "platform/draw_list.h"
#include "sdl/canvas.h"
#include "sdl/fonts.h"
#include "sdl/pixel_pool.h"
#include "sdl/texture_cache.h"

namespace pellivant {

/// Paints draw lists on a canvas, with the stage as large as fits in it, and the rest left black.
class Painter {
public:
    Painter(Canvas& canvas, const Assets& assets)
        : canvas_(canvas), fonts_(assets.folder() / "fonts"), textures_(canvas) {}

    void paint(const DrawList& list);
    /// Has pictures that are not painted yet made ready on a thread of its own, likeliest first, as many of them as
    /// the cache can spare room for, in place of those that it was given before.
    void lookAhead(const std::vector<const Picture*>& pictures);
    /// Waits until they are ready. For measuring.
    void settle() { textures_.settle(); }
    /// For when the graphics card has lost them.
    void forgetTextures() {
        textures_.clear();
        ahead_.clear();
    }

private:
    // Each gets a stamp whose matrix still starts from the item's own coordinates.
    void draw(const Picture* picture, const DrawItem& item, Stamp stamp);
    void draw(const Text& text, const DrawItem& item, Stamp stamp);
    void draw(const Line& line, const DrawItem& item, Stamp stamp);

    Canvas& canvas_;
    Fonts fonts_;
    PixelPool pixels_; ///< of the pictures, which may be in the textures and on the look-ahead's thread
    TextureCache textures_;
    std::vector<std::string> ahead_; ///< the keys of what was last given to `lookAhead`
};

} // namespace pellivant

/*
 * Opens each family's font file on first use and keeps it, changing its size for each request.
 */
#include "sdl/fonts.h"

#include "sdl/images.h"

namespace pellivant {

Surface Fonts::Face::render(const std::string& words) const {
    return whitened(Surface(orThrow(TTF_RenderUTF8_Blended(font, words.c_str(), {255, 255, 255, 255}), "no text")));
}

Fonts::Fonts(std::filesystem::path folder) : folder_(std::move(folder)) {
    if (TTF_Init() != 0)
        throw SdlError("no fonts");
}

Fonts::~Fonts() {
    // The fonts must be closed while the library still runs; left to the member's own destructor,
    // they would close after `TTF_Quit`.
    open_.clear();
    TTF_Quit();
}

Fonts::Face Fonts::face(const std::string& family, int pixels) {
    auto& font = open_[family];
    if (!font) {
        const std::filesystem::path file = folder_ / (family + "-Bold.ttf");
        font.reset(orThrow(TTF_OpenFont(file.c_str(), pixels), "cannot read " + file.string()));
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE); // as the lettering in the baked art
    }
    // All sizes of a family share one font, so this also resizes any `Face` handed out earlier.
    TTF_SetFontSize(font.get(), pixels);
    return {font.get()};
}

} // namespace pellivant

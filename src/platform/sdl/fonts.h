#pragma once

#include "sdl/handles.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>

namespace pellivant {

/// The bold faces in one folder, each opened once.
class Fonts {
public:
    /// Valid until the same family is next asked for.
    struct Face {
        TTF_Font* font;

        int ascent() const { return TTF_FontAscent(font); }
        /// One line in white, as high as the face. `words` must not be empty.
        Surface render(const std::string& words) const;
    };

    explicit Fonts(std::filesystem::path folder);
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    Face face(const std::string& family, int pixels);

private:
    std::filesystem::path folder_;
    std::map<std::string, Handle<TTF_Font, TTF_CloseFont>> open_;
};

} // namespace pellivant

#pragma once
// Owners for what SDL hands out, and exceptions for its failures.

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

namespace pellivant {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

/// Frees an image, and gives its pixels back to where they came from (see images.h).
void freeImage(SDL_Surface* image);
using Surface = Handle<SDL_Surface, freeImage>;

/// What the pixels of an image of that size take, at four bytes to a pixel.
inline std::size_t pixelBytes(int width, int height) {
    return std::size_t{4} * width * height;
}

class SdlError : public std::runtime_error {
public:
    explicit SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

template <class T>
T* orThrow(T* handle, const std::string& what) {
    if (!handle)
        throw SdlError(what);
    return handle;
}

} // namespace pellivant

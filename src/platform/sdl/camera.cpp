/*
 * Paints a stage in memory at twice the size asked for, halves the result and writes it to a file.
 * One canvas and painter serve all the shots of a camera, so each shot first resizes the canvas.
 */
#include "sdl/camera.h"

#include "sdl/images.h"
#include "sdl/painter.h"
#include "sdl/soft_canvas.h"

#include <SDL_image.h>
#include <png.h>

namespace pellivant {
namespace {

constexpr int largestSide = 4096;

void writeJpeg(SDL_Surface& image, const std::filesystem::path& file) {
    if (IMG_SaveJPG(&image, file.c_str(), 88) != 0)
        throw SdlError("cannot write " + file.string());
}

/// SDL_image would do, but it compresses hard and takes several times as long as the painting.
void writePng(SDL_Surface& image, const std::filesystem::path& file) {
    const Surface rgb(orThrow(SDL_ConvertSurfaceFormat(&image, SDL_PIXELFORMAT_RGB24, 0), "no room for an image"));
    // The conversion above gives three bytes a pixel, as this format expects. Rows may be padded,
    // so the pitch goes along as the stride.
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(rgb->w),
                  .height = static_cast<png_uint_32>(rgb->h),
                  .format = PNG_FORMAT_RGB,
                  .flags = PNG_IMAGE_FLAG_FAST};
    if (png_image_write_to_file(&png, file.c_str(), 0, rgb->pixels, rgb->pitch, nullptr) == 0)
        throw std::runtime_error("cannot write " + file.string() + ": " + png.message);
}

} // namespace

// The painter is built on the canvas, so the canvas must be declared first: it is then made before
// the painter and destroyed after it.
struct Camera::Parts {
    explicit Parts(const Assets& assets) : painter(canvas, assets) {}

    SoftCanvas canvas;
    Painter painter;
};

Camera::Camera(const Assets& assets) : parts_(std::make_unique<Parts>(assets)) {}

// Defined here, where `Parts` is complete, as `unique_ptr` needs in order to delete it.
Camera::~Camera() = default;

void Camera::shoot(const Stage& stage, int width, int height, const std::filesystem::path& file) {
    if (std::min(width, height) < 1 || std::max(width, height) > largestSide)
        throw std::invalid_argument("a picture's sides must be from 1 to " + std::to_string(largestSide));
    // At the largest side of 4096 the canvas is 8192 pixels wide or high.
    parts_->canvas.resize(2 * width, 2 * height);
    parts_->painter.paint(stage.drawList());
    const Surface shot = halved(parts_->canvas.image());
    if (file.extension() == ".jpg")
        writeJpeg(*shot, file);
    else
        writePng(*shot, file);
}

} // namespace pellivant

/*
 * Turns a drawn picture into the bytes that it is stored as. Premultiplied pixels are made
 * straight once, on the way in. The other public methods measure the bitmap or return a new one,
 * and the encoders build their files in memory. JPEG carries no alpha, so the colour can be bled
 * into clear pixels before it is encoded, with the alpha kept in a file of its own.
 */
#include "bake/bitmap.h"

#include "platform/shape.h"

#include <cstdio> // jpeglib.h needs FILE
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace pellivant::bake {
namespace {

constexpr int alpha = 3;
/// JPEG codes squares of this side on their own.
constexpr int jpegBlock = 16;

std::string toPng(png_uint_32 format, int width, int height, const void* pixels) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = format};
    // This is an upper bound. The writer puts the true length into `size`, and the string is then
    // cut to it.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string file(size, '\0');
    if (png_image_write_to_memory(&png, file.data(), &size, 0, pixels, 0, nullptr) == 0)
        throw std::runtime_error(png.message);
    file.resize(size);
    return file;
}

} // namespace

Bitmap Bitmap::fromPremultiplied(const unsigned char* data, int width, int height) {
    Bitmap bitmap(width, height);
    for (Pixel& pixel : bitmap.pixels_) {
        std::uint32_t argb = 0;
        std::memcpy(&argb, data, sizeof argb);
        // Rows are read without a gap between them, which fits Cairo's ARGB32, where a row takes
        // exactly four bytes per pixel.
        data += sizeof argb;
        const std::uint32_t a = argb >> 24U;
        const auto straight = [&](unsigned shift) {
            // Half of `a` is added to round to the nearest: 64 stored at alpha 128 gives (16320 +
            // 64) / 128 = 128. The cap holds a channel that exceeds its alpha to 255.
            return static_cast<std::uint8_t>(std::min(255U, (((argb >> shift) & 255U) * 255 + a / 2) / a));
        };
        // At alpha 0 the division is never reached, and the pixel stays zero in all channels.
        if (a != 0)
            pixel = {straight(16), straight(8), straight(0), static_cast<std::uint8_t>(a)};
    }
    return bitmap;
}

// Coordinates outside give a clear pixel, so cropping and the search among neighbours need no
// checks of their own at the edges.
Bitmap::Pixel Bitmap::at(int x, int y) const {
    return x < 0 || y < 0 || x >= width_ || y >= height_ ? Pixel{} : pixels_[std::size_t(y) * width_ + x];
}

PixelBox Bitmap::extent(int leastAlpha) const {
    // `right` and `bottom` lie one past the last pixel found. A single pixel at (3, 5) gives {3,
    // 5, 1, 1}, and if none is found `right` stays 0 and the box is empty.
    int left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y)[alpha] < leastAlpha)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right == 0 ? PixelBox{} : PixelBox{left, top, right - left, bottom - top};
}

Bitmap Bitmap::cropped(const PixelBox& box) const {
    Bitmap part(box.width, box.height);
    auto pixel = part.pixels_.begin();
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x)
            *pixel++ = at(box.x + x, box.y + y);
    return part;
}

Bitmap Bitmap::halved() const {
    Bitmap half(width_ / 2, height_ / 2);
    auto pixel = half.pixels_.begin();
    // An odd last row or column is left out, so a width of 5 becomes 2. The colour of clear pixels
    // counts as much as that of solid ones.
    for (int y = 0; y + 1 < height_; y += 2)
        for (int x = 0; x + 1 < width_; x += 2, ++pixel)
            for (int c = 0; c <= alpha; ++c)
                (*pixel)[c] = (at(x, y)[c] + at(x + 1, y)[c] + at(x, y + 1)[c] + at(x + 1, y + 1)[c] + 2) / 4;
    return half;
}

bool Bitmap::soft() const {
    constexpr int visibleKink = 24;
    std::size_t kinks = 0;
    for (int y = 1; y + 1 < height_; ++y) {
        for (int x = 1; x + 1 < width_; ++x) {
            const auto green = [&](int dx, int dy) { return at(x + dx, y + dy)[1]; }; // most of the brightness
            // An even slope such as 10, 20, 30 cancels out to 0. A pixel of 110 among neighbours
            // of 100 gives 40 and counts.
            if (std::abs(4 * green(0, 0) - green(-1, 0) - green(1, 0) - green(0, -1) - green(0, 1)) > visibleKink)
                ++kinks;
        }
    }
    // The division is in whole numbers. Below 5000 pixels the limit is 0, so a small bitmap never
    // counts as soft; 10000 pixels allow one kink.
    return kinks < pixels_.size() / 5000;
}

bool Bitmap::opaque() const {
    // Layers that are composed with rounding can leave a backdrop a hair short of full alpha.
    return std::ranges::all_of(pixels_, [](const Pixel& pixel) { return pixel[alpha] >= 250; });
}

Bitmap Bitmap::withColourBledOut() const {
    Bitmap bled = *this;
    for (int top = 0; top < height_; top += jpegBlock)
        for (int left = 0; left < width_; left += jpegBlock)
            bled.fillClearPixels({left, top, std::min(jpegBlock, width_ - left), std::min(jpegBlock, height_ - top)});
    // The second pass gives clear pixels that touch visible ones the colour of their most opaque
    // neighbour, in place of the block's mean. It reads the untouched original through at(), so
    // colour spreads by one pixel and no further.
    auto pixel = bled.pixels_.begin();
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x, ++pixel) {
            if ((*pixel)[alpha] != 0)
                continue;
            // The pixel's own alpha holds the highest found so far, which is why it has to be set
            // back to 0 afterwards.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (const Pixel neighbour = at(x + dx, y + dy); neighbour[alpha] > (*pixel)[alpha])
                        *pixel = neighbour;
            (*pixel)[alpha] = 0;
        }
    }
    return bled;
}

/// Gives them the block's mean colour, so that JPEG meets no edge there.
void Bitmap::fillClearPixels(const PixelBox& block) {
    const auto forEachPixel = [&](const auto& visit) {
        for (int y = block.y; y < block.y + block.height; ++y)
            for (int x = block.x; x < block.x + block.width; ++x)
                visit(pixels_[std::size_t(y) * width_ + x]);
    };
    // Colours are weighted by alpha, so faint pixels count for little: 200 at alpha 255 and 100 at
    // alpha 51 give 56100 / 306 = 183. A block of 256 pixels adds up to less than 17 million, well
    // within an int.
    std::array<int, 4> sum{};
    forEachPixel([&](const Pixel& pixel) {
        for (int channel = 0; channel < alpha; ++channel)
            sum[channel] += pixel[channel] * pixel[alpha];
        sum[alpha] += pixel[alpha];
    });
    forEachPixel([&](Pixel& pixel) {
        // A block without any visible pixel has no mean and stays as it was.
        for (int channel = 0; channel < alpha && pixel[alpha] == 0 && sum[alpha] != 0; ++channel)
            pixel[channel] = static_cast<std::uint8_t>(sum[channel] / sum[alpha]);
    });
}

std::string Bitmap::toJpeg(int quality) const {
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{};
    // The error handler has to be in place before the compressor is created, since creating it can
    // already report errors.
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    // Given a null buffer, the library allocates one itself and sets both variables by the end of
    // the compression. It is ours to free once copied.
    jpeg_mem_dest(&jpeg, &bytes, &size);
    jpeg.image_width = width_;
    jpeg.image_height = height_;
    jpeg.input_components = 4;
    // The fourth byte of a pixel is skipped, so rows go in as they are, alpha and all.
    jpeg.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, TRUE);
    jpeg.optimize_coding = TRUE;
    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height) {
        auto* row = const_cast<JSAMPLE*>(pixels_[std::size_t(jpeg.next_scanline) * width_].data());
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string file(bytes, bytes + size);
    std::free(bytes);
    return file;
}

std::string Bitmap::toPng() const {
    return bake::toPng(PNG_FORMAT_RGBA, width_, height_, pixels_.data());
}

std::string Bitmap::alphaToPng() const {
    std::vector<std::uint8_t> grey(pixels_.size());
    std::ranges::transform(pixels_, grey.begin(), [](const Pixel& pixel) { return pixel[alpha]; });
    return bake::toPng(PNG_FORMAT_GRAY, width_, height_, grey.data());
}

std::string Bitmap::toShape() const {
    // Every other pixel is fine enough: one cell to a stage unit.
    return Shape::sample((width_ + 1) / 2, (height_ + 1) / 2,
                         [&](int x, int y) { return at(2 * x, 2 * y)[alpha] >= solidAlpha; })
        .toBytes();
}

} // namespace pellivant::bake

/*
 * Decodes pictures into 32-bit ARGB surfaces and computes a few more from pixels: whitened, halved
 * and drawn lines. The first bytes of a file choose the decoder: libjpeg and libpng write straight
 * into memory borrowed from a pool, and SDL_image handles the rest in memory of SDL's own. A
 * surface's userdata records the pool, if any, so that freeImage can return the block. The blend
 * mode set after decoding is what later tells opaque images from translucent ones. Failures inside
 * libjpeg travel by longjmp up to readJpeg, and from there on as exceptions.
 */
#include "sdl/images.h"

#include <SDL_image.h>

#include <cstdio> // jpeglib.h needs FILE
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <functional>
#include <future>
#include <memory>
#include <span>

namespace pellivant {
namespace {

constexpr Pixel white = 0xFFFFFF;
// At this limit on both sides an image takes 4 * 16384 * 16384 bytes, which is 1 GiB, and a row
// 65536 bytes, so the int that holds the pitch cannot overflow.
constexpr int largestSide = 16384;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File openFile(const std::filesystem::path& file) {
    File opened(std::fopen(file.c_str(), "rb"));
    if (!opened)
        throw std::runtime_error("cannot read " + file.string());
    return opened;
}

enum class Format { jpeg, png, other };

// Goes by the signature and not by the file's name. The count of bytes read guards against files
// shorter than a signature, and the rewind lets the decoder start from the first byte again.
Format formatOf(std::FILE* file) {
    std::array<unsigned char, 4> start{};
    const std::size_t read = std::fread(start.data(), 1, start.size(), file);
    std::rewind(file);
    if (read >= 2 && start[0] == 0xFF && start[1] == 0xD8)
        return Format::jpeg;
    if (read == 4 && start[0] == 0x89 && start[1] == 'P' && start[2] == 'N' && start[3] == 'G')
        return Format::png;
    return Format::other;
}

/// With its pixels from the pool, unless that is null. Null if there is no room for it.
Surface uninitialisedImage(PixelPool* pool, int width, int height) noexcept {
    if (width <= 0 || height <= 0 || width > largestSide || height > largestSide)
        return nullptr;
    if (!pool)
        return Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    try {
        void* const pixels = pool->take(pixelBytes(width, height));
        // SDL does not free pixels that it was handed this way, so the block has to be returned to
        // the pool by hand, both here on failure and later in freeImage.
        Surface image(
            SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, 4 * width, SDL_PIXELFORMAT_ARGB8888));
        if (!image)
            pool->giveBack(pixels, pixelBytes(width, height));
        else
            image->userdata = pool; // freeImage gives the pixels back
        return image;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

Surface imageOrThrow(PixelPool* pool, int width, int height) {
    return Surface(orThrow(uninitialisedImage(pool, width, height).release(), "no room for an image"));
}

// JPEG, decoded row by row into the image's own pixels.

struct JpegErrors {
    jpeg_error_mgr manager; // first, so that libjpeg's pointer to it points at the whole
    std::jmp_buf failed;
};

// Replaces libjpeg's default handler, which would end the process. libjpeg does not expect this
// function to return, hence the jump.
[[noreturn]] void jumpBack(j_common_ptr jpeg) {
    std::longjmp(reinterpret_cast<JpegErrors*>(jpeg->err)->failed, 1); // NOLINT(*-reinterpret-cast)
}

/// Reads the size, and unless `image` is null, the pixels. libjpeg tells of a failure by jumping back into this
/// function, so nothing in it may have a destructor to run.
bool readJpeg(std::FILE* file, PixelPool* pool, Surface* image, std::size_t& bytes, std::string& failure) {
    // Both structs start zeroed, so that the failure branch can destroy the decompressor even if
    // creating it is what failed.
    JpegErrors errors{};
    jpeg_decompress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jumpBack;
    // Returns 0 when first called. An error in any libjpeg call below comes back here with 1, and
    // this branch then cleans up and reports.
    if (setjmp(errors.failed) != 0) { // NOLINT(cert-err52-cpp)
        std::array<char, JMSG_LENGTH_MAX> message{};
        errors.manager.format_message(reinterpret_cast<j_common_ptr>(&jpeg), message.data()); // NOLINT
        jpeg_destroy_decompress(&jpeg);
        failure = message.data();
        return false;
    }
    jpeg_create_decompress(&jpeg);
    jpeg_stdio_src(&jpeg, file);
    jpeg_read_header(&jpeg, TRUE);
    // Set as soon as the header is read, so a caller that passes no image gets the size without
    // any decoding.
    bytes = pixelBytes(static_cast<int>(jpeg.image_width), static_cast<int>(jpeg.image_height));
    if (image) {
        // A pixel 0xAARRGGBB lies in memory as B, G, R, A on a little-endian machine and as A, R,
        // G, B on a big-endian one. libjpeg fills the alpha byte with 0xFF.
        jpeg.out_color_space = SDL_BYTEORDER == SDL_LIL_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
        jpeg_start_decompress(&jpeg);
        *image = uninitialisedImage(pool, static_cast<int>(jpeg.output_width), static_cast<int>(jpeg.output_height));
        if (!*image) {
            jpeg_destroy_decompress(&jpeg);
            failure = "no room for an image";
            return false;
        }
        auto* const pixels = static_cast<JSAMPLE*>((*image)->pixels);
        const auto pitch = static_cast<std::size_t>((*image)->pitch);
        // Row pointers for up to 16 rows a call. libjpeg may deliver fewer than asked, so each
        // turn starts again from output_scanline. An image of 40 rows asks for 16 at first, and
        // for no more than are left near the end.
        std::array<JSAMPROW, 16> rows{};
        while (jpeg.output_scanline < jpeg.output_height) {
            const JDIMENSION first = jpeg.output_scanline;
            const JDIMENSION count = std::min<JDIMENSION>(rows.size(), jpeg.output_height - first);
            for (JDIMENSION row = 0; row < count; ++row)
                rows[row] = pixels + (first + row) * pitch;
            jpeg_read_scanlines(&jpeg, rows.data(), count);
        }
        jpeg_finish_decompress(&jpeg);
    }
    jpeg_destroy_decompress(&jpeg);
    return true;
}

// PNG, by libpng's whole-image reading, which also writes straight into the image's pixels.

class PngReader {
public:
    // Neither the stream nor the path is owned: both must outlive the reader.
    PngReader(std::FILE* file, const std::filesystem::path& name) : name_(name) {
        png_.version = PNG_IMAGE_VERSION;
        check(png_image_begin_read_from_stdio(&png_, file));
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_image_free(&png_); }

    int width() const { return static_cast<int>(png_.width); }
    int height() const { return static_cast<int>(png_.height); }
    png_uint_32 format() const { return png_.format; }

    void read(png_uint_32 format, void* pixels, int rowLength) {
        // Tells libpng what to convert to. It overwrites the format found in the file, so format()
        // must be asked before read() if the file's own is wanted.
        png_.format = format;
        check(png_image_finish_read(&png_, nullptr, pixels, rowLength, nullptr));
    }

private:
    void check(int success) const {
        if (success == 0)
            throw std::runtime_error("cannot read " + name_.string() + ": " + png_.message);
    }

    png_image png_{};
    const std::filesystem::path& name_;
};

/// Any other format, by SDL_image.
Surface readOther(const std::filesystem::path& file) {
    // Left to themselves, the decoders would start up in several threads at once.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    const Surface decoded(orThrow(IMG_Load(file.c_str()), "cannot read " + file.string()));
    Surface image(
        orThrow(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0), "no room for an image"));
    // Taken from the decoded surface, since the converted one has an alpha channel in any case.
    SDL_SetSurfaceBlendMode(image.get(), decoded->format->Amask == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return image;
}

Surface readColour(PixelPool& pool, const std::filesystem::path& file) {
    const File opened = openFile(file);
    switch (formatOf(opened.get())) {
    case Format::jpeg: {
        Surface image;
        std::size_t bytes = 0;
        if (std::string failure; !readJpeg(opened.get(), &pool, &image, bytes, failure))
            throw std::runtime_error("cannot read " + file.string() + ": " + failure);
        // SDL gives a new surface with an alpha channel the blending mode, so an opaque picture
        // has to be marked as such, or isOpaque would deny it.
        SDL_SetSurfaceBlendMode(image.get(), SDL_BLENDMODE_NONE);
        return image;
    }
    case Format::png: {
        PngReader png(opened.get(), file);
        const bool translucent = (png.format() & PNG_FORMAT_FLAG_ALPHA) != 0;
        Surface image = imageOrThrow(&pool, png.width(), png.height());
        png.read(SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB, image->pixels, image->pitch);
        SDL_SetSurfaceBlendMode(image.get(), translucent ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        return image;
    }
    case Format::other:
        break;
    }
    return readOther(file);
}

/// Gives a block back to its pool.
struct GiveBack {
    PixelPool* pool;
    std::size_t bytes;

    void operator()(std::uint8_t* block) const { pool->giveBack(block, bytes); }
};

/// The alpha of a picture, one byte to a pixel.
struct Grey {
    std::unique_ptr<std::uint8_t[], GiveBack> pixels;
    int width = 0;
    int height = 0;
};

Grey readGrey(PixelPool& pool, const std::filesystem::path& file) {
    const File opened = openFile(file);
    if (formatOf(opened.get()) != Format::png)
        throw std::runtime_error(file.string() + " is not a PNG");
    PngReader png(opened.get(), file);
    // Requires an exact match: colour, an alpha channel, a palette or 16-bit samples each set a
    // flag that makes the formats differ.
    if (png.format() != PNG_FORMAT_GRAY)
        throw std::runtime_error(file.string() + " is not a plain grey picture");
    const std::size_t bytes = std::size_t{1} * png.width() * png.height();
    // The block has its owner before decoding starts, so it goes back to the pool if read()
    // throws.
    Grey grey{{static_cast<std::uint8_t*>(pool.take(bytes)), {&pool, bytes}}, png.width(), png.height()};
    png.read(PNG_FORMAT_GRAY, grey.pixels.get(), grey.width);
    return grey;
}

} // namespace

void freeImage(SDL_Surface* image) {
    if (!image)
        return;
    // All that is needed later is copied out first, because SDL_FreeSurface destroys the struct.
    // With no pool, SDL owns the pixels and frees them itself. The size matches what was taken, as
    // pooled rows have no padding.
    auto* const pool = static_cast<PixelPool*>(image->userdata);
    void* const pixels = image->pixels;
    const std::size_t bytes = pixelBytes(image->w, image->h);
    SDL_FreeSurface(image);
    if (pool)
        pool->giveBack(pixels, bytes);
}

bool isOpaque(SDL_Surface& image) {
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(&image, &mode);
    return mode == SDL_BLENDMODE_NONE;
}

Surface blankImage(int width, int height) {
    return imageOrThrow(nullptr, width, height); // which SDL clears
}

Surface loadImage(PixelPool& pixels, const std::filesystem::path& file, const std::filesystem::path& alphaFile) {
    if (alphaFile.empty())
        return readColour(pixels, file);
    // Both threads take from the same pool. If readColour throws, the future's destructor still
    // waits for this task, so the references that it holds stay valid until it has ended.
    std::future<Grey> alpha = std::async(std::launch::async, readGrey, std::ref(pixels), alphaFile);
    Surface image = readColour(pixels, file);
    const Grey grey = alpha.get();
    if (grey.width != image->w || grey.height != image->h)
        throw std::runtime_error(alphaFile.string() + " does not fit its picture");
    // The grey rows are packed without gaps, so one pointer runs through them all. A pixel
    // 0xFF336699 with a grey of 0x80 becomes 0x80336699.
    const std::uint8_t* from = grey.pixels.get();
    for (int y = 0; y < image->h; ++y)
        for (Pixel& pixel : std::span(rowOf(*image, y), image->w))
            pixel = (pixel & white) | Pixel{*from++} << 24U;
    SDL_SetSurfaceBlendMode(image.get(), SDL_BLENDMODE_BLEND);
    return image;
}

std::size_t imageBytes(const std::filesystem::path& file) {
    const File opened = openFile(file);
    switch (formatOf(opened.get())) {
    case Format::jpeg: {
        std::size_t bytes = 0;
        if (std::string failure; !readJpeg(opened.get(), nullptr, nullptr, bytes, failure))
            throw std::runtime_error("cannot read " + file.string() + ": " + failure);
        return bytes;
    }
    case Format::png: {
        const PngReader png(opened.get(), file);
        return pixelBytes(png.width(), png.height());
    }
    case Format::other:
        break;
    }
    // Here the picture is decoded whole and then dropped, just to learn its size.
    const Surface image = readOther(file);
    return pixelBytes(image->w, image->h);
}

Surface whitened(Surface image) {
    for (int y = 0; y < image->h; ++y)
        for (Pixel& pixel : std::span(rowOf(*image, y), image->w))
            pixel |= white;
    return image;
}

Surface lineImage(double length, double width) {
    // Rounds up and adds a clear pixel on either side: a length of 10 and a width of 3 give an
    // image of 15 by 5.
    const auto withRim = [](double size) { return static_cast<int>(std::ceil(size)) + 2; };
    Surface image = blankImage(withRim(length + width), withRim(width));
    for (int y = 0; y < image->h; ++y) {
        for (int x = 0; x < image->w; ++x) {
            // How far the pixel's centre lies beyond the straight middle part, and zero alongside
            // it. Through hypot this makes the ends round.
            const double pastEnd = std::max(0.0, std::abs(x + 0.5 - image->w / 2.0) - length / 2);
            // The distance to the line's edge, positive within it. Adding 0.5 and clamping fades
            // the edge over one pixel: for a width of 2.5, row 1 of 5 lies 1 from the axis, so
            // inside is 0.25 there and the alpha is 191.
            const double inside = width / 2 - std::hypot(pastEnd, y + 0.5 - image->h / 2.0);
            rowOf(*image, y)[x] = static_cast<Pixel>(255 * std::clamp(inside + 0.5, 0.0, 1.0)) << 24U | white;
        }
    }
    return image;
}

Surface halved(const SDL_Surface& image) {
    constexpr Pixel lanes = 0x00FF00FF; // two channels are summed at a time
    // An odd last column or row is left out: 5 by 3 gives 2 by 1. A side of 1 would give 0, for
    // which blankImage throws.
    Surface half = blankImage(image.w / 2, image.h / 2);
    for (int y = 0; y < half->h; ++y) {
        const Pixel* upper = rowOf(image, 2 * y);
        const Pixel* lower = rowOf(image, 2 * y + 1);
        for (Pixel& pixel : std::span(rowOf(*half, y), half->w)) {
            const auto mean = [&](unsigned shift) {
                const auto part = [&](Pixel source) { return source >> shift & lanes; };
                // Each channel has 16 bits to itself, and four of them plus 2 come to 1022 at
                // most, so no sum spills into its neighbour. The 2 rounds to nearest: 1, 2, 2, 2
                // add up to 7, then 9, and a quarter of that is 2. The mask afterwards removes the
                // bits that the shift moves down from the upper lane.
                const Pixel sum = part(upper[0]) + part(upper[1]) + part(lower[0]) + part(lower[1]) + 0x00020002;
                return (sum >> 2U & lanes) << shift;
            };
            // The first call averages red and blue, the second alpha and green.
            pixel = mean(0) | mean(8);
            upper += 2;
            lower += 2;
        }
    }
    return half;
}

} // namespace pellivant

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pellivant::bake {

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Pixels with straight alpha, and the files that they are kept in.
class Bitmap {
public:
    /// Fainter pixels, such as those of soft shadows, take no taps.
    static constexpr int solidAlpha = 128;

    /// From Cairo's native-endian, premultiplied ARGB.
    static Bitmap fromPremultiplied(const unsigned char* data, int width, int height);

    /// The box around all pixels that have at least this alpha.
    PixelBox extent(int leastAlpha) const;
    /// What lies outside this bitmap comes out clear.
    Bitmap cropped(const PixelBox& box) const;
    bool opaque() const;
    /// Without sharp edges, so that half the pixels each way would look the same.
    bool soft() const;
    Bitmap halved() const;

    /// Filtering mixes in the colour of clear neighbours; left black, they would outline every sprite.
    Bitmap withColourBledOut() const;

    /// The colour alone.
    std::string toJpeg(int quality) const;
    std::string toPng() const;
    /// The alpha alone, as grey.
    std::string alphaToPng() const;
    /// The solid pixels, as `Shape` reads them.
    std::string toShape() const;

private:
    using Pixel = std::array<std::uint8_t, 4>; ///< red, green, blue, alpha

    Bitmap(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height) {}
    Pixel at(int x, int y) const;
    void fillClearPixels(const PixelBox& block);

    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

} // namespace pellivant::bake

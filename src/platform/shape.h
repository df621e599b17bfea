#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pellivant {

/// Which parts of a picture are drawn solidly: a grid of cells, kept as the places where solid and clear alternate.
class Shape {
public:
    static Shape sample(int width, int height, const std::function<bool(int x, int y)>& isSolid);
    /// Damaged bytes give a shape that covers nothing.
    static Shape fromBytes(std::string_view bytes);
    std::string toBytes() const;

    /// `u` and `v` run from 0 to 1 across the picture.
    bool covers(double u, double v) const;

private:
    std::uint32_t width_ = 0;
    std::uint32_t height_ = 0;
    std::vector<std::uint32_t> changes_;
};

} // namespace pellivant

/*
 * Turns a grid of solid and clear cells into a sorted list of the cells where the state flips,
 * counted row by row, and answers lookups from it. The byte form holds width, height and then the
 * distances between flips.
 */
#include "platform/shape.h"

#include <algorithm>

namespace pellivant {
namespace {

// Numbers are written seven bits to a byte, lowest first; the top bit says that more follow.
constexpr unsigned more = 0x80;

void append(std::string& bytes, std::uint32_t number) {
    // For example, 300 becomes the bytes 0xAC and 0x02.
    for (; number >= more; number >>= 7U)
        bytes += static_cast<char>(number | more);
    bytes += static_cast<char>(number);
}

std::uint32_t takeNumber(std::string_view& bytes) {
    std::uint32_t number = 0;
    for (unsigned shift = 0; shift < 32 && !bytes.empty(); shift += 7) {
        const auto byte = static_cast<unsigned char>(bytes.front());
        bytes.remove_prefix(1);
        number |= (byte & ~more) << shift;
        if (byte < more)
            break;
    }
    return number;
}

} // namespace

Shape Shape::sample(int width, int height, const std::function<bool(int x, int y)>& isSolid) {
    Shape shape;
    shape.width_ = width;
    shape.height_ = height;
    // The grid starts out clear, and an odd number of flips means solid. A row of clear, solid,
    // solid, clear gives the flips 1 and 3.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (isSolid(x, y) != (shape.changes_.size() % 2 == 1))
                shape.changes_.push_back(y * width + x);
    return shape;
}

Shape Shape::fromBytes(std::string_view bytes) {
    Shape shape;
    shape.width_ = takeNumber(bytes);
    shape.height_ = takeNumber(bytes);
    for (std::uint32_t cell = 0; !bytes.empty();)
        shape.changes_.push_back(cell += takeNumber(bytes));
    return shape;
}

std::string Shape::toBytes() const {
    std::string bytes;
    append(bytes, width_);
    append(bytes, height_);
    std::uint32_t previous = 0;
    for (const std::uint32_t cell : changes_) {
        append(bytes, cell - previous);
        previous = cell;
    }
    return bytes;
}

bool Shape::covers(double u, double v) const {
    // Written as a negation so that NaN is refused too.
    if (!(u >= 0 && u < 1 && v >= 0 && v < 1))
        return false;
    const auto cell = static_cast<std::uint32_t>(v * height_) * width_ + static_cast<std::uint32_t>(u * width_);
    // Counts the flips up to and including this cell. With flips 1 and 3, cell 2 has one before it
    // and is solid; cell 3 has two and is clear.
    return (std::ranges::upper_bound(changes_, cell) - changes_.begin()) % 2 == 1;
}

} // namespace pellivant

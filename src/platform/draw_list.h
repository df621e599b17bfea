#pragma once

#include "platform/clip_data.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace pellivant {

struct Text {
    const TextStyle* style;
    std::string words;
};

/// A straight line with round ends.
struct Line {
    Point from;
    Point to;
    double width = 1;
    Colour colour = 0;

    friend bool operator==(const Line&, const Line&) = default;
};

/// One thing to paint, in stage coordinates.
struct DrawItem {
    std::variant<const Picture*, Text, Line> what;
    Matrix matrix;
    double alpha = 1;
    std::optional<Rect> window;       ///< nothing is painted outside it
    std::optional<Colour> silhouette; ///< only the picture's alpha is painted, in this colour: part of a glow
};

/// Back to front. It points into the art, which may be let go once the screen has moved on, and another picture come
/// to the same address: so a list is painted as it is made, and never kept to be compared with a later one.
using DrawList = std::vector<DrawItem>;

} // namespace pellivant

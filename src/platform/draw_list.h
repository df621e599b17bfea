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
};

/// One thing to paint, in stage coordinates.
struct DrawItem {
    std::variant<const Picture*, Text, Line> what;
    Matrix matrix;
    double alpha = 1;
    std::optional<Rect> window;       ///< nothing is painted outside it
    std::optional<Colour> silhouette; ///< only the picture's alpha is painted, in this colour: part of a glow
};

/// Back to front.
using DrawList = std::vector<DrawItem>;

} // namespace pellivant

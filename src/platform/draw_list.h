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

    friend bool operator==(const Text&, const Text&) = default;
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

    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

/// Back to front.
using DrawList = std::vector<DrawItem>;

} // namespace pellivant

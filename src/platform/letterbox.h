#pragma once

#include "platform/geometry.h"

#include <optional>

namespace pellivant {

/// Where the stage stands on a screen of any shape: as large as fits, in the middle and on whole pixels, so that round
/// things stay round. The bars beside it or above and below show nothing, and a press there reaches nothing.
class Letterbox {
public:
    Letterbox(int width, int height) {
        const double scale = std::min(width / stageRect.width, height / stageRect.height);
        const double across = std::clamp(std::round(stageRect.width * scale), 1.0, std::max(1.0, 1.0 * width));
        const double down = std::clamp(std::round(stageRect.height * scale), 1.0, std::max(1.0, 1.0 * height));
        area_ = {std::floor((width - across) / 2), std::floor((height - down) / 2), across, down};
    }

    /// In pixels.
    const Rect& area() const { return area_; }
    /// From stage units to pixels.
    Matrix fromStage() const {
        return {area_.width / stageRect.width, 0, 0, area_.height / stageRect.height, area_.x, area_.y};
    }
    /// From pixels to stage units, beyond the stage as well, where a drag may go on.
    Point toStage(Point pixels) const {
        return {(pixels.x - area_.x) * stageRect.width / area_.width,
                (pixels.y - area_.y) * stageRect.height / area_.height};
    }
    /// Where a press at that point of the screen lands: nowhere in a bar.
    std::optional<Point> pressAt(Point pixels) const {
        return area_.contains(pixels) ? std::optional(toStage(pixels)) : std::nullopt;
    }

private:
    Rect area_;
};

} // namespace pellivant

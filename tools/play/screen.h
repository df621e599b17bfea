#pragma once

#include "platform/letterbox.h"

namespace pellivant::inline scripting {

/// The pixels that show the stage, in its own shape as the window does.
struct Screen {
    int width = static_cast<int>(stageRect.width);
    int height = static_cast<int>(stageRect.height);

    /// What the stage hears of a finger aimed at this point: a screen reports only whole pixels, and a finger aimed at
    /// the stage lands on it.
    Point snap(Point point) const {
        const Letterbox letterbox(width, height);
        const Rect& area = letterbox.area();
        const Point pixel = letterbox.fromStage()(point);
        return letterbox.toStage({snap(pixel.x, point.x, stageRect.width, area.x, area.right()),
                                  snap(pixel.y, point.y, stageRect.height, area.y, area.bottom())});
    }

private:
    static double snap(double pixel, double units, double extent, double first, double end) {
        const double whole = std::round(pixel);
        return units >= 0 && units < extent ? std::clamp(whole, first, end - 1) : whole;
    }
};

} // namespace pellivant::inline scripting

#pragma once

#include "platform/geometry.h"

namespace pellivant::inline scripting {

/// The pixels to which the stage is stretched.
struct Screen {
    int width = static_cast<int>(stageRect.width);
    int height = static_cast<int>(stageRect.height);

    /// What the stage hears of a finger aimed at this point: a screen reports only whole pixels.
    Point snap(Point point) const {
        return {snap(point.x, stageRect.width, width), snap(point.y, stageRect.height, height)};
    }

private:
    static double snap(double units, double extent, int pixels) {
        const double pixel = std::round(units * pixels / extent);
        return (units < extent ? std::min(pixel, pixels - 1.0) : pixel) * extent / pixels;
    }
};

} // namespace pellivant::inline scripting

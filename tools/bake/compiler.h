#pragma once

#include "bake/element.h"
#include "bake/raster.h"
#include "bake/sources.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace pellivant::bake {

/// A timeline taken apart: what has to be drawn, and the clips that say where and when it shows.
struct Compiled {
    std::vector<Drawing> drawings;
    /// Each clip comes after those that it holds, so the timeline itself is the last.
    nlohmann::json clips = nlohmann::json::array();
};

/// `timeline` is expanded art. Neighbours that always show and move together become one drawing.
Compiled compile(const Element& timeline, Sources& sources);

} // namespace pellivant::bake

#pragma once

#include "bake/element.h"
#include "bake/raster.h"
#include "bake/sources.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace pellivant::bake {

/// A timeline taken apart: what has to be drawn, and the clips that say where and when it shows.
struct Compiled {
    std::vector<Drawing> drawings;
    /// Each clip comes after those that it holds, so the timeline itself is the last.
    nlohmann::json clips = nlohmann::json::array();

    /// Where a clip is drawn: the file of its content, and for a labelled frame the file of what stands there.
    struct Source {
        std::string file;
        std::map<int, std::string> frames;
    };
    std::vector<Source> sources; ///< one for each clip
    std::string declaredIn;      ///< the file that says what the code reaches, if there is one
};

/// `timeline` is expanded art. Neighbours that always show and move together become one drawing.
Compiled compile(const Element& timeline, Sources& sources);

} // namespace pellivant::bake

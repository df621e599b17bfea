#pragma once

#include "bake/compiler.h"
#include "bake/expander.h"

#include <filesystem>
#include <string>

namespace pellivant::bake {

/// Takes `source`/timeline.svg apart, and holds it to what `source`/names.txt says that the code reaches.
Compiled compileFolder(const std::filesystem::path& source);

/// Bakes `source`/timeline.svg into the folder `output`: its textures, hit shapes and timeline.json. Pictures are drawn
/// in parallel, and only those that `cache` does not hold yet.
void bakeFolder(const std::filesystem::path& source, const std::filesystem::path& output,
                const std::filesystem::path& cache);

struct Preview {
    std::string address; ///< "art/folder/file.svg", or with "#id" one symbol of it
    std::filesystem::path output;
    std::string frame = "1";
    FrameChoices choices;
    std::string view; ///< "x y width height"; the file's viewBox if empty
    double width = 1024;
};

/// Draws one frame of any file or symbol into a PNG.
void show(const Preview& preview);

} // namespace pellivant::bake

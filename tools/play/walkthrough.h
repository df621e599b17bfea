#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pellivant::inline scripting {

/// A script that plays one level from `open K` to its final page.
struct Walkthrough {
    struct Line {
        int number; ///< in the file
        std::string text;
    };
    struct Step {
        std::string caption;
        std::vector<Line> lines;
    };

    /// Throws if the file cannot be read, opens no slot or has no step.
    static Walkthrough read(const std::filesystem::path& file);

    std::filesystem::path file;
    int slot = 0;
    std::vector<Line> opening; ///< up to the first step that follows `new`
    std::vector<Step> steps;

    /// "file:line: text", for messages.
    std::string cite(const Line& line) const;
};

} // namespace pellivant::inline scripting

#pragma once

#include "platform/clip_data.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace pellivant {

/// The folder of everything that the build makes for the game to read: baked art, fonts, sounds and pages.
class Assets {
public:
    explicit Assets(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }
    /// The timeline baked from art/`name`. It is read once, and stays valid as long as this object.
    const ClipData& timeline(const std::string& name);

private:
    struct Baked {
        std::vector<Picture> pictures;
        std::vector<ClipData> clips;
    };

    static Baked read(const std::filesystem::path& folder);

    std::filesystem::path folder_;
    std::map<std::string, Baked> timelines_;
};

} // namespace pellivant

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
    /// Whether a clip's code may look for names and labels that its art does not declare. The tests hold it to them.
    enum class Names { trusted, checked };

    explicit Assets(std::filesystem::path folder, Names names = Names::trusted)
        : folder_(std::move(folder)), names_(names) {}

    const std::filesystem::path& folder() const { return folder_; }
    /// The timeline baked from art/`name`. It is read once, and stays valid as long as this object.
    const ClipData& timeline(const std::string& name);

private:
    struct Baked {
        std::vector<Picture> pictures;
        std::vector<ClipData> clips;
    };

    Baked read(const std::filesystem::path& folder) const;

    std::filesystem::path folder_;
    Names names_;
    std::map<std::string, Baked> timelines_;
};

} // namespace pellivant

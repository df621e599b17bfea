#pragma once

#include "platform/clip_data.h"

#include <filesystem>
#include <map>
#include <memory>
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

    /// A timeline that is needed only while something holds it, such as a level's art, which is large and of no use
    /// once the player has left the level.
    struct Loan {
        const ClipData& timeline;
        std::shared_ptr<void> holder; ///< keeps the timeline valid while it lives
    };
    /// The timeline stays valid while the holder lives. Once no holder is left, it is let go the next time a timeline
    /// has to be read, by when whatever showed it is long gone, so that the art of levels left behind does not add up.
    Loan lend(const std::string& name);

private:
    struct Baked {
        std::vector<Picture> pictures;
        std::vector<ClipData> clips;
        bool forGood = false;       ///< asked for by `timeline`, not only lent
        std::weak_ptr<void> holder; ///< of the loans
    };

    /// Reads it if it has not been read, after letting go of what was lent and is no longer held.
    Baked& find(const std::string& name);

    Baked read(const std::filesystem::path& folder) const;

    std::filesystem::path folder_;
    Names names_;
    std::map<std::string, Baked> timelines_;
};

} // namespace pellivant

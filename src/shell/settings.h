#pragma once

#include "platform/rating.h"

#include <array>
#include <filesystem>
#include <string>

namespace pellivant {

inline constexpr int slotCount = 9;

/// All that a publisher would change. The values are in settings.cpp.
struct Settings {
    /// The addresses lead to pages in this folder.
    explicit Settings(const std::filesystem::path& assetsFolder);

    std::string bta; ///< the banner's unit identifier
    std::string ita; ///< the interstitial's
    std::string videoApplication;
    std::string videoZone;
    std::string developerPage;
    std::string privacyPage;
    std::string ratingPage;
    std::array<std::string, slotCount + 1> my_VIDEO_ID; ///< the walkthrough link of each slot; 0 is not used
    RatingPrompt ratingPrompt;
};

} // namespace pellivant

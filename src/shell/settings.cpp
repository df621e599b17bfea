/*
 * Fills in the publisher's values and turns the pages under the assets folder into file addresses.
 * Each path is made absolute and normalised, then encoded byte by byte, so a letter of several
 * bytes becomes several escapes.
 */
#include "shell/settings.h"

#include <cctype>
#include <string_view>

namespace pellivant {

namespace {

/// The game may be installed in a folder with spaces, accents or a '#' in its name.
std::string fileAddress(const std::filesystem::path& file) {
    constexpr std::string_view unreserved = "/-._~";
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string address = "file://";
    for (const char character : std::filesystem::absolute(file).lexically_normal().generic_string()) {
        // A plain char may be negative, which isalnum does not accept and which would index hex
        // out of range.
        const auto byte = static_cast<unsigned char>(character);
        // Only ASCII reaches isalnum, so the locale cannot let an accented byte through unescaped.
        // A space is byte 32: 32 / 16 is 2 and 32 % 16 is 0, which gives %20.
        if ((byte < 128 && std::isalnum(byte)) || unreserved.find(character) != std::string_view::npos)
            address += character;
        else
            address += {'%', hex[byte / 16], hex[byte % 16]};
    }
    return address;
}

} // namespace

Settings::Settings(const std::filesystem::path& assetsFolder) {
    bta = "pellivant-house-banner";
    ita = "pellivant-house-interstitial";
    videoApplication = "pellivant";
    videoZone = "pellivant-house-video";

    const std::filesystem::path pages = assetsFolder / "pages";
    developerPage = fileAddress(pages / "developer.html");
    privacyPage = fileAddress(pages / "privacy.html");
    ratingPage = fileAddress(pages / "rating.html");
    for (int slot = 1; slot <= slotCount; ++slot)
        my_VIDEO_ID[slot] = fileAddress(pages / "walkthroughs" / ("slot" + std::to_string(slot)) / "index.html");

    ratingPrompt = {.application = "714203",
                    .title = "Rate This App",
                    .message = "If you like this app, please rate it!",
                    .rateLabel = "Rate Now",
                    .laterLabel = "Ask Me Later",
                    .neverLabel = "Don't ask again",
                    .conditions = {0, 3, 0}};
}

} // namespace pellivant

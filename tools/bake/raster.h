#pragma once

#include "platform/geometry.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace pellivant::bake {

/// Plain SVG that is to become one texture and its hit shape.
struct Drawing {
    std::string definitions;
    std::string body;
    double pixelsPerUnit = 2;
    std::optional<Rect> window; ///< nothing outside is kept
    bool hitArea = false;       ///< only the shape is wanted
    std::string place;

    /// Equal for drawings that come out the same. The baked files bear it as their name.
    std::string fingerprint() const;
};

/// Bakes the drawing into `cache` unless it is there already, and describes the picture; null if nothing shows.
nlohmann::json bakePicture(const Drawing& drawing, const std::filesystem::path& cache);

/// Draws the drawing's window into a PNG.
void writePreview(const Drawing& drawing, const std::filesystem::path& file);

/// Writes a file so that no reader ever meets half of it.
void writeWhole(const std::filesystem::path& file, std::string_view bytes);

} // namespace pellivant::bake

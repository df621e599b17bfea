#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace pellivant {

std::optional<std::string> readFile(const std::filesystem::path& file);

/// Replaces the file in one step and syncs it: whatever happens meanwhile, it holds the old bytes or the new ones.
bool replaceFile(const std::filesystem::path& file, std::string_view bytes);

/// Removes the file for good. True if it is gone, or never was there.
bool removeFile(const std::filesystem::path& file);

} // namespace pellivant

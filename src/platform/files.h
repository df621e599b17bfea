#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace pellivant {

std::optional<std::string> readFile(const std::filesystem::path& file);

/// Replaces the file in one step and syncs it: whatever happens meanwhile, it holds the old bytes or the new ones.
/// Makes its folder if need be. On failure `error` says why.
bool replaceFile(const std::filesystem::path& file, std::string_view bytes, std::error_code& error);
bool replaceFile(const std::filesystem::path& file, std::string_view bytes);

/// Removes the file for good. True if it is gone, or never was there; otherwise `error` says why.
bool removeFile(const std::filesystem::path& file, std::error_code& error);

} // namespace pellivant

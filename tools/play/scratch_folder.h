/*
 * Ties a temporary folder to the lifetime of an object.
 */
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace pellivant::inline scripting {

/// A fresh temporary folder, removed with all that it holds.
class ScratchFolder {
public:
    ScratchFolder() {
        // `mkdtemp` writes the final name over the X's, so it needs a string of its own to change.
        std::string pattern = std::filesystem::temp_directory_path() / "pellivant-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::system_error(errno, std::generic_category(), pattern);
        path_ = pattern;
    }
    // A copy would remove the same folder a second time.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // With an error code `remove_all` reports failure without throwing a filesystem error from
        // the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace pellivant::inline scripting

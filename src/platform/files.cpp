/*
 * Reads whole files, and replaces or removes them so that the change lasts through a crash. A
 * replacement is written to a draft beside the target, synced, and renamed over it, and then the
 * folder is synced. The draft must be synced before the rename, or the name could come to stand
 * for bytes that never reached the disk.
 */
#include "platform/files.h"

#include "platform/descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>

namespace fs = std::filesystem;

namespace pellivant {
namespace {

class OpenFile : Descriptor {
public:
    OpenFile(const fs::path& path, int flags) : Descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}

    // After a failed open the first read fails too, so the result is empty; an empty file gives an
    // empty string instead. An interrupted read is tried again.
    std::optional<std::string> readAll() const {
        std::string bytes;
        if (struct stat status{}; ::fstat(number(), &status) == 0 && S_ISREG(status.st_mode))
            bytes.reserve(status.st_size); // so that it is not copied as it grows
        std::array<char, 16384> block;     // NOLINT(*-member-init): filled by read
        for (ssize_t count = -1; count != 0;) {
            count = ::read(number(), block.data(), block.size());
            if (count > 0)
                bytes.append(block.data(), count);
            else if (count < 0 && errno != EINTR)
                return std::nullopt;
        }
        return bytes;
    }

    bool writeAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = ::write(number(), bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR)
                return false;
            // A write may take only part: if 4096 of 10000 bytes go out, the loop goes on with the
            // other 5904.
            bytes.remove_prefix(count < 0 ? 0 : count);
        }
        return true;
    }

    bool isOpen() const { return number() >= 0; }
    bool sync() const { return ::fsync(number()) == 0; }
};

/// A new name, or the loss of one, is safe only once its folder has been synced too.
void syncFolderOf(const fs::path& file) {
    OpenFile(file.parent_path(), O_RDONLY | O_DIRECTORY).sync();
}

} // namespace

std::optional<std::string> readFile(const fs::path& file) {
    return OpenFile(file, O_RDONLY).readAll();
}

bool replaceFile(const fs::path& file, std::string_view bytes, std::error_code& error) {
    if (fs::create_directories(file.parent_path(), error); error)
        return false;
    const fs::path draft = file.string() + ".new";
    const OpenFile out(draft, O_WRONLY | O_CREAT | O_TRUNC);
    // The open is checked by itself so that errno still tells why it failed, and not merely that
    // the descriptor is bad.
    if (!out.isOpen() || !out.writeAll(bytes) || !out.sync() || ::rename(draft.c_str(), file.c_str()) != 0) {
        error.assign(errno, std::generic_category()); // before the clean-up can change it
        std::error_code ignored;
        fs::remove(draft, ignored);
        return false;
    }
    syncFolderOf(file);
    return true;
}

bool replaceFile(const fs::path& file, std::string_view bytes) {
    std::error_code ignored;
    return replaceFile(file, bytes, ignored);
}

bool removeFile(const fs::path& file, std::error_code& error) {
    // False means either a failure or that nothing was there, so only `error` can tell the two
    // apart.
    if (fs::remove(file, error))
        syncFolderOf(file);
    return !error;
}

} // namespace pellivant

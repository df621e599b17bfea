/*
 * Works out where the baked art and the player's data lie, from the running program's own path and
 * from the environment, without creating anything.
 */
#include "platform/folders.h"

#include "platform/clip_data.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace fs = std::filesystem;

namespace pellivant {
namespace {

// An unset variable gives an empty path, which is not absolute, so callers pass over it as they do
// a relative one.
fs::path fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path homeFolder() {
    if (fs::path home = fromEnvironment("HOME"); home.is_absolute())
        return home;
    if (const passwd* user = getpwuid(getuid()))
        return user->pw_dir;
    throw std::runtime_error("there is no home folder to keep games in: set HOME");
}

} // namespace

fs::path findAssets() {
    // For a program at /opt/bin/game this tries /opt/bin/assets first, then
    // /opt/share/pellivant/assets.
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path built = programs / "assets";
    const fs::path installed = programs.parent_path() / "share/pellivant/assets";
    for (const fs::path& folder : {built, installed})
        if (fs::is_directory(folder))
            return folder;
    throw ArtError("the baked art is missing: it is neither in " + built.string() + " nor in " + installed.string());
}

fs::path findDataFolder() {
    const fs::path data = fromEnvironment("XDG_DATA_HOME");
    return (data.is_absolute() ? data : homeFolder() / ".local/share") / "pellivant";
}

} // namespace pellivant

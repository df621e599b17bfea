#pragma once
// Where the game's files are on this machine.

#include <filesystem>

namespace pellivant {

/// The folder for `Assets`: beside the program in a build tree, in ../share/pellivant once installed. Throws `ArtError`
/// if there is none.
std::filesystem::path findAssets();

/// The folder for the player's stores, by the XDG convention. It need not exist yet.
std::filesystem::path findDataFolder();

} // namespace pellivant

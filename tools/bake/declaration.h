#pragma once
// What the code reaches in a folder's art, as its names.txt declares it: see art/README.md.

#include "bake/compiler.h"

#include <filesystem>
#include <list>
#include <optional>
#include <string>
#include <vector>

namespace pellivant::bake {

/// What the code reaches in one clip: its children, and the labels that it goes to. It holds for every clip that
/// matches.
struct Declaration {
    struct Label {
        std::string label;
        bool optional = false;
        std::string place;        ///< "file:line" of the declaration
        std::optional<int> frame; ///< where the code counts on finding it
    };
    struct Length {
        int frames;
        std::string place;
    };
    struct Child;

    std::list<Child> children; ///< a list, since a declaration refers to the parts above it while it is read
    std::vector<Label> labels;
    std::optional<Length> length; ///< how many frames the clip has, where the code counts on it
};

struct Declaration::Child {
    std::string name;
    std::vector<std::string> frames; ///< of the clip above, by number or label; empty for any frame
    bool optional = false;           ///< the code looks for it, but copes if it is not there
    std::string place;
    Declaration inside;
};

/// Reads a declaration and the files that it includes.
Declaration readDeclaration(const std::filesystem::path& file);

/// Throws a `Mistake` that names every missing name and label, with the file that should hold it. Otherwise notes in
/// each clip what the code may reach there, and in the timeline the file that says so.
void checkDeclaration(const Declaration& declaration, const std::string& declaredIn, Compiled& compiled);

} // namespace pellivant::bake

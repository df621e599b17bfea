#include "bake/baker.h"

#include <iostream>
#include <span>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

using namespace pellivant::bake;
namespace fs = std::filesystem;

constexpr const char* usage = R"(usage:
  bake build art/FOLDER OUTPUT CACHE
  bake show art/FOLDER/FILE.svg[#ID] OUT.png [FRAME] [NAME=FRAME|hide]... [--view X,Y,W,H] [--width PIXELS]
  bake link art/FOLDER...
)";

fs::path folderPath(const std::string& argument) {
    return (fs::path(argument) / "").parent_path();
}

Preview parsePreview(std::span<const std::string> words) {
    Preview preview;
    preview.address = words[0];
    preview.output = words[1];
    for (std::size_t i = 2; i < words.size(); ++i) {
        const auto equals = words[i].find('=');
        if (words[i] == "--view" && i + 1 < words.size())
            preview.view = words[++i];
        else if (words[i] == "--width" && i + 1 < words.size())
            preview.width = std::stod(words[++i]);
        else if (equals != std::string::npos)
            preview.choices[words[i].substr(0, equals)] = words[i].substr(equals + 1);
        else
            preview.frame = words[i];
    }
    return preview;
}

bool run(const std::string& command, std::span<const std::string> words) {
    if (command == "build" && words.size() == 3) {
        bakeFolder(folderPath(words[0]), words[1], words[2]);
    } else if (command == "show" && words.size() >= 2) {
        show(parsePreview(words));
    } else if (command == "link" && !words.empty()) {
        for (const std::string& folder : words)
            Sources(folderPath(folder).parent_path()).link(folderPath(folder).filename());
    } else {
        return false;
    }
    return true;
}

/// Has the allocator keep the large bitmaps that the workers free, to be used again: left to itself, it gives each
/// back to the system and has its memory cleared afresh for the next, which triples the time spent in the system.
void reuseLargeBlocks() {
#ifdef __GLIBC__
    constexpr int mebibyte = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, 32 * mebibyte); // the most that it accepts
    mallopt(M_TRIM_THRESHOLD, 256 * mebibyte);
#endif
}

} // namespace

int main(int argc, char** argv) {
    reuseLargeBlocks();
    try {
        const std::vector<std::string> words(argv + 1, argv + argc);
        if (!words.empty() && run(words.front(), std::span(words).subspan(1)))
            return 0;
        std::cerr << usage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

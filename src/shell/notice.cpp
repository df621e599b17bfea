#include "shell/notice.h"

namespace pellivant {

namespace {

/// Long enough to read a folder's name twice.
constexpr Milliseconds showingTime = 12'000;
/// What fits on the plate's line.
constexpr std::size_t longestLine = 50;

/// Keeps the end of a long line, which holds what tells one folder from another.
std::string fitted(const std::string& line) {
    if (line.size() <= longestLine)
        return line;
    std::size_t start = line.size() - (longestLine - 3);
    while (start < line.size() && (static_cast<unsigned char>(line[start]) & 0xC0U) == 0x80U)
        ++start; // not into the middle of a letter
    return "..." + line.substr(start);
}

} // namespace

void Notice::setUp() {
    plate().setVisible(false);
    plate().setInput(Input::off);
}

void Notice::tell(const std::string& heading, const std::string& what, const std::string& why) {
    plate()["heading"].setText(heading);
    plate()["what"].setText(fitted(what));
    plate()["why"].setText(fitted(why));
    plate().setVisible(true);
    shell_.platform.stage.clear(hiding_);
    // An interval that ends itself, since the game has nothing under way that a timeout would make it wait for.
    hiding_ = shell_.clip().every(showingTime, [this] {
        shell_.platform.stage.clear(hiding_);
        plate().setVisible(false);
    });
}

} // namespace pellivant

/*
 * Splits a script into an opening and captioned steps, keeping each line's text and number so that
 * it can be played and cited later.
 */
#include "play/walkthrough.h"

#include "play/words.h"

#include <fstream>

namespace pellivant::inline scripting {

Walkthrough Walkthrough::read(const std::filesystem::path& file) {
    Walkthrough walkthrough{.file = file};
    std::ifstream stream(file);
    bool begun = false;
    std::string text;
    for (int number = 1; std::getline(stream, text); ++number) {
        Words words = Words::ofLine(text);
        if (words.empty())
            continue;
        const std::string command = words.take("the command");
        // Before `new` a `step` is an ordinary line and stays in the opening.
        if (command == "step" && begun) {
            walkthrough.steps.push_back({words.takeRest()});
            continue;
        }
        if (command == "open")
            walkthrough.slot = words.takeCount("a slot number");
        // The `open` and `new` lines are stored as well, since they have to be played too.
        begun = begun || command == "new";
        (walkthrough.steps.empty() ? walkthrough.opening : walkthrough.steps.back().lines).push_back({number, text});
    }
    // An unreadable file yields no lines and so ends here, as does `open 0`.
    if (walkthrough.slot == 0 || walkthrough.steps.empty())
        throw std::runtime_error(file.string() + " is not a walkthrough: it needs `open`, `new` and a `step`");
    return walkthrough;
}

std::string Walkthrough::cite(const Line& line) const {
    return file.filename().string() + ":" + std::to_string(line.number) + ": " + line.text;
}

} // namespace pellivant::inline scripting

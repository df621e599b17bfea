// Plays the game by a script, without a window. See docs/play.md.

#include "platform/folders.h"
#include "play/player.h"
#include "play/scratch_folder.h"

#include <fstream>
#include <iostream>

using namespace pellivant;

namespace {

constexpr const char* usage = "usage: play [--data DIR] [--size WxH] [--keep-going] [SCRIPT]";
constexpr int longestSide = 8192;

// An empty `data` means a scratch folder, and an empty `script` means standard input.
struct Options {
    std::filesystem::path data;
    Screen screen;
    bool keepGoing = false;
    std::filesystem::path script;
};

Screen parseSize(const std::string& word) {
    const auto cross = word.find('x');
    const int width = parseInteger(word.substr(0, cross)).value_or(0);
    // A side that is missing or does not parse counts as 0, so the one check below refuses it:
    // `1280` gives 1280 by 0.
    const int height = cross == std::string::npos ? 0 : parseInteger(word.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < 1 || std::max(width, height) > longestSide)
        throw std::runtime_error("'" + word + "' is not a size, such as 1280x720");
    return {width, height};
}

Options parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        // An option that lacks its value matches no branch and ends in the usage message, as does
        // a second script.
        const bool hasValue = argument + 1 != arguments.end();
        if (*argument == "--data" && hasValue)
            options.data = *++argument;
        else if (*argument == "--size" && hasValue)
            options.screen = parseSize(*++argument);
        else if (*argument == "--keep-going")
            options.keepGoing = true;
        else if (!argument->starts_with('-') && options.script.empty())
            options.script = *argument;
        else
            throw std::runtime_error(usage);
    }
    return options;
}

/// False if any line failed.
bool playScript(Player& player, std::istream& script, bool keepGoing) {
    bool allWell = true;
    std::string line;
    // `allWell` is tested before the read, so after a failure no further line is taken from the
    // input. Lines without a command count too, which keeps the numbers true to the file.
    for (int number = 1; (allWell || keepGoing) && std::getline(script, line); ++number) {
        const Answer answer = player.run(line);
        if (answer.failed())
            std::cout << "fail line " << number << ": " << answer.text << std::endl;
        else if (answer.kind == Answer::Kind::ok)
            std::cout << (answer.text.empty() ? "ok" : "ok ") << answer.text << std::endl;
        allWell = allWell && !answer.failed();
    }
    return allWell;
}

} // namespace

// Exits with 0 if every line that was run went well, 1 if one failed, and 2 if the arguments or
// the setup threw.
int main(int argc, char** argv) try {
    const Options options = parseOptions({argv + 1, argv + argc});
    std::ifstream file(options.script);
    // Opening a directory as a stream can succeed on some systems, and it would then pass for an
    // empty script.
    if (!options.script.empty() && (!file || std::filesystem::is_directory(options.script)))
        throw std::runtime_error(options.script.string() + " cannot be read");
    // Filled only when no data folder was given. It is declared before the player, so the folder
    // outlasts the game that writes to it.
    std::optional<ScratchFolder> scratch;
    Assets assets(findAssets());
    Player player(assets, options.data.empty() ? scratch.emplace().path() : options.data, options.screen);
    return playScript(player, options.script.empty() ? std::cin : file, options.keepGoing) ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "play: " << error.what() << '\n';
    return 2;
}

/*
 * Feeds script lines to the player one by one and turns the first failed answer into a
 * `PlayFailure`. Script text, walkthrough steps and `resume` all pass through `attempt`, so the
 * transcript holds their lines in order, the failing one included. Bytes written by `plant` do not
 * appear in it.
 */
#include "support/playthrough.h"

#include "platform/files.h"
#include "platform/folders.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace pellivant::inline scripting {

Assets& testAssets() {
    // Built on the first call and shared by every later one.
    static Assets assets(findAssets(), Assets::Names::checked);
    return assets;
}

Walkthrough walkthroughOf(int level) {
    return Walkthrough::read(std::filesystem::path(WALKTHROUGHS) / ("level" + std::to_string(level) + ".play"));
}

Answer Playthrough::attempt(const std::string& line) {
    // Noted before it runs, so that a line that throws is in the transcript too.
    transcript_ += line + "\n";
    return player_.run(line);
}

void Playthrough::play(const std::string& script) {
    std::istringstream stream(script);
    std::string line;
    // Numbers start at 1 and count blank lines, so they match the script as written.
    for (int number = 1; std::getline(stream, line); ++number)
        if (const Answer answer = attempt(line); answer.failed())
            throw PlayFailure("line " + std::to_string(number) + ": " + Words(line).takeRest() + ": " + answer.text);
}

void Playthrough::play(const Walkthrough& walkthrough, const std::vector<Walkthrough::Line>& lines) {
    for (const Walkthrough::Line& line : lines)
        if (const Answer answer = attempt(line.text); answer.failed())
            throw PlayFailure(walkthrough.cite(line) + ": " + answer.text);
}

void Playthrough::playUntil(const Walkthrough& walkthrough, std::size_t step) {
    play(walkthrough, walkthrough.opening);
    // Step 2 plays the opening and steps 0 and 1. A step equal to the number of steps plays them
    // all; a larger one throws from `at`.
    for (std::size_t earlier = 0; earlier < step; ++earlier)
        play(walkthrough, walkthrough.steps.at(earlier).lines);
}

void Playthrough::playFrom(const Walkthrough& walkthrough, std::size_t step) {
    for (; step < walkthrough.steps.size(); ++step)
        play(walkthrough, walkthrough.steps[step].lines);
    play("expect label finalpages");
}

void Playthrough::resume() {
    play("deactivate\nrestart\nopen " + std::to_string(handset().slot()) + "\ncontinue");
}

Json Playthrough::stored(const std::string& store) {
    handset().platform().stores.finishWriting();
    const auto text = readFile(fileOf(store));
    return text ? Json::parse(*text) : Json();
}

void Playthrough::plant(const std::string& store, const std::string& bytes) {
    // A write still pending could otherwise replace the planted bytes.
    handset().platform().stores.finishWriting();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // restart reads it.
    std::ofstream(fileOf(store), std::ios::binary) << bytes;
    play("restart");
}

} // namespace pellivant::inline scripting

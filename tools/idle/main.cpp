// Prints the real window's share of a core on screens where the player only looks: the title page with the rating
// dialog and without, the second page, the menu, and a room and a close-up of each level, with the music on. It passes
// no judgement.
//
//     build/idle [SECONDS [PROGRAM]]      each screen for that long, 5 s if not given; of another build, if given

#include "platform/folders.h"
#include "play/player.h"
#include "play/walkthrough.h"
#include "real_window/twin.h"

#include <ctime>
#include <iomanip>
#include <iostream>
#include <map>
#include <set>

namespace fs = std::filesystem;
using namespace pellivant;

namespace {

/// The way from a level's first room into one of its close-ups.
const std::map<std::string, std::string> closeUps{
    {"level1", "tap mv6"},   {"level2", "tap Right_btn\ntap mv9"},
    {"level3", "tap m5"},    {"level4", "tap m2"},
    {"level5", "tap m3"},    {"level7", "tap mv9"},
    {"level8", "tap mv2"},   {"level9", "tap Right_btn\ntap mv1"},
    {"level10", "tap mv14"},
};

/// A screen to measure, and the lines that lead to it from the one before.
struct Stop {
    std::string screen;
    std::string lines;
};

std::vector<Stop> route() {
    std::vector<Stop> stops{{"title page, rating dialog", "settle"},
                            {"title page", "tap rateLater"},
                            {"second page", "tap play_btn"},
                            {"menu", "tap next_btns"}};
    std::string home;
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(WALKTHROUGHS), {})) {
        if (file.extension() != ".play")
            continue;
        const Walkthrough walkthrough = Walkthrough::read(file);
        const std::string level = file.stem();
        stops.push_back({level + " room", home + "open " + std::to_string(walkthrough.slot) + "\nnew"});
        stops.push_back({level + " close-up", closeUps.at(level)});
        home = "tap hm_btn\ntap hmeyes_Btn\n";
    }
    return stops;
}

/// The prompt is due at this launch. The program keeps its stores in a folder of its own under the data folder.
void plantDueRating(const fs::path& stores) {
    replaceFile(stores / "rating.json", R"({"launches":2})");
}

/// The time that the process has had on the processor, in all its threads, those that have ended too.
Milliseconds processorTime(const Process& program) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(program.id(), &clock) != 0 || clock_gettime(clock, &time) != 0)
        throw std::runtime_error("the game has ended: " + program.output());
    return 1e3 * static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_nsec);
}

double shareOfACore(const Process& program, Milliseconds span) {
    const auto start = std::chrono::steady_clock::now();
    const Milliseconds before = processorTime(program);
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(span));
    const Milliseconds used = processorTime(program) - before;
    return used / std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void play(Player& player, const std::string& lines) {
    std::istringstream script(lines);
    for (std::string line; std::getline(script, line);)
        if (const Answer answer = player.run(line); answer.failed())
            throw std::runtime_error(line + ": " + answer.text);
}

} // namespace

int main(int argc, char** argv) try {
    const Milliseconds span = 1000 * (argc > 1 ? std::stod(argv[1]) : 5);
    if (!enterOwnNetwork() && !machineIsOnline())
        throw std::runtime_error("the game waits without a network, and only root can make one");
    const ScratchFolder windowData;
    const ScratchFolder headlessData;
    plantDueRating(windowData.path() / "pellivant");
    plantDueRating(headlessData.path());
    Assets assets(findAssets());
    Player player(assets, headlessData.path());
    const VirtualScreen screen;
    WindowTwin twin(screen, player.handset(), windowData.path());
    twin.launch({}, argc > 2 ? argv[2] : GAME_PROGRAM);

    for (const auto& [name, lines] : route()) {
        play(player, lines + "\nsettle");
        twin.awaitSamePicture();
        std::this_thread::sleep_for(std::chrono::seconds(1)); // for what the window still has to load ahead
        std::cout << std::left << std::setw(32) << name << std::flush;
        std::cout << std::right << std::fixed << std::setprecision(2) << std::setw(6)
                  << 100 * shareOfACore(twin.program(), span) << " %" << std::endl;
    }
} catch (const std::exception& error) {
    std::cerr << "idle: " << error.what() << '\n';
    return 1;
}

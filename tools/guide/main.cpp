// Makes the page that the hint button opens, from a level's walkthrough.

#include "guide/director.h"
#include "guide/page.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "play/player.h"
#include "play/scratch_folder.h"

#include <iostream>

namespace fs = std::filesystem;
using namespace pellivant;

namespace {

/// The best moment is known only afterwards. A script always gives the same run, so it is simply played twice.
std::vector<long> chooseMoments(Assets& assets, const Walkthrough& walkthrough) {
    // Apart from the folder in shootMoments, so that the second run does not start on data left by
    // the first.
    const ScratchFolder data;
    Player player(assets, data.path());
    // Played before the watch is set, so moment 0 is the state after the opening; shootMoments has
    // to count from the same point.
    player.play(walkthrough, walkthrough.opening);
    Director director(player.handset());
    player.handset().watch([&](Handset::Happening happening, const Action& deliver) {
        // Delivered first, because see() looks at the stage as the happening left it.
        deliver();
        director.see(happening);
    });
    std::vector<long> moments;
    for (const Walkthrough::Step& step : walkthrough.steps) {
        director.beginStep();
        player.play(walkthrough, step.lines);
        moments.push_back(director.bestMoment());
    }
    return moments;
}

void shootMoments(Assets& assets, const Walkthrough& walkthrough, const std::vector<long>& moments,
                  const fs::path& folder) {
    const ScratchFolder data;
    Player player(assets, data.path());
    Camera camera(assets);
    const auto shoot = [&](const std::string& name) {
        camera.shoot(player.handset().stage(), pictureWidth, pictureHeight, folder / name);
    };
    long now = 0;
    std::size_t next = 0;
    // A loop, since steps can share a moment: with moments 0, 4 and 4, step1.jpg is taken right
    // after the opening, and step2.jpg and step3.jpg both after the fourth happening. Moments
    // never decrease from step to step, so it is enough to wait for the next one.
    const auto shootWhatIsDue = [&] {
        for (; next < moments.size() && moments[next] == now; ++next)
            shoot(pictureName(next));
    };
    player.play(walkthrough, walkthrough.opening);
    shoot(coverName);
    shootWhatIsDue();
    player.handset().watch([&](Handset::Happening, const Action& deliver) {
        deliver();
        ++now;
        shootWhatIsDue();
    });
    for (const Walkthrough::Step& step : walkthrough.steps)
        player.play(walkthrough, step.lines);
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 3)
        throw std::runtime_error("usage: guide WALKTHROUGH FOLDER");
    const Walkthrough walkthrough = Walkthrough::read(argv[1]);
    const fs::path folder = argv[2];
    Assets assets(findAssets());
    fs::create_directories(folder);
    // The first run is over before the second begins, as arguments are evaluated before the call.
    shootMoments(assets, walkthrough, chooseMoments(assets, walkthrough), folder);
    if (!replaceFile(folder / "index.html", walkthroughPage(walkthrough)))
        throw std::runtime_error("cannot write to " + folder.string());
} catch (const std::exception& error) {
    std::cerr << "guide: " << error.what() << '\n';
    return 1;
}

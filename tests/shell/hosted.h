#pragma once

#include "fakes.h"
#include "platform/headless.h"
#include "play/scratch_folder.h"

namespace pellivant {

/// The shell with its real art, on fake services and with a fake level in every slot.
class Hosted {
public:
    /// Keeps its stores in a folder of its own, or in this one.
    explicit Hosted(const std::filesystem::path& dataFolder = {});

    /// Each of these goes on from wherever the one before it has got to.
    void launch();
    void toMenu();
    void open(int slot);
    void startPlay();

    void wait(Milliseconds time) { platform.stage.advance(time); }
    /// Throws if there is none.
    Clip& clip(const std::string& name);
    /// At the clip's centre, whatever covers it; then long enough for a slide to end.
    void tap(const std::string& name);
    LevelContract& level() { return *shell->currentSWF; }
    int saves() { return platform.lasting<FakeLevel::Memory>().saves; }

    ScratchFolder data;
    HeadlessSound sound;
    HeadlessDevice device;
    Platform platform;
    Settings settings{"/games"};
    FakeAds ads;
    FakeVideo video;
    FakeRating rating;
    std::optional<Ads> shell;
};

} // namespace pellivant

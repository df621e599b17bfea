#pragma once

#include "play/player.h"
#include "play/scratch_folder.h"
#include "play/walkthrough.h"

#include <stdexcept>
#include <string>

namespace pellivant::inline scripting {

/// Ends a test from any depth.
class PlayFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The baked art, read once for all tests.
Assets& testAssets();
Walkthrough walkthroughOf(int level);

/// A game on a data folder of its own, which remembers every line that it was given.
class Playthrough {
public:
    explicit Playthrough(Screen screen = {}) : player_(testAssets(), folder_.path(), screen) {}

    Answer attempt(const std::string& line);
    /// These throw `PlayFailure` at the first line that fails.
    void play(const std::string& script);
    void play(const Walkthrough& walkthrough, const std::vector<Walkthrough::Line>& lines);
    /// From start-up to just before the step.
    void playUntil(const Walkthrough& walkthrough, std::size_t step);
    /// From this step to the final page.
    void playFrom(const Walkthrough& walkthrough, std::size_t step);
    /// Saves, restarts and continues the running level.
    void resume();

    Handset& handset() { return player_.handset(); }
    const std::string& transcript() const { return transcript_; }

    /// What is on the disk; null if there is no such file.
    Json stored(const std::string& store);
    /// Puts these bytes on the disk and restarts, so that the game finds them.
    void plant(const std::string& store, const std::string& bytes);

private:
    std::filesystem::path fileOf(const std::string& store) const { return folder_.path() / (store + ".json"); }

    ScratchFolder folder_;
    Player player_;
    std::string transcript_;
};

} // namespace pellivant::inline scripting

#pragma once

#include "support/playthrough.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace pellivant::inline scripting {

/// The line of a test that asked for something. It stands in for std::source_location, which clang-tidy 14 can't read.
struct Caller {
    const char* file;
    int line;

    static Caller current(const char* file = __builtin_FILE(), int line = __builtin_LINE()) { return {file, line}; }
};

/// The fixture of tests that play the whole game. A line that fails ends the test, with the line and the reason.
class Playing : public testing::Test {
protected:
    void play(const std::string& script, Caller caller = Caller::current());
    /// Plays lines that are separated by semicolons.
    void run(std::string lines, Caller caller = Caller::current());
    /// Plays the level's walkthrough up to the first step whose caption starts so. Called again, it goes on from there.
    void playUntilStep(int level, const std::string& caption, Caller caller = Caller::current());
    /// Plays the level's walkthrough from that step to the final page.
    void playFromStep(int level, const std::string& caption, Caller caller = Caller::current());
    /// Deactivate, restart, open, continue.
    void resume(Caller caller = Caller::current());

    /// The store as it is on the disk; null if there is no file.
    Json stored(const std::string& store) { return game.stored(store); }
    /// How many files the stores replace or remove while the script is played, up to the last that it asked for. The
    /// script must not restart.
    int writesDuring(const std::string& script, Caller caller = Caller::current());
    /// Writes the store's file and restarts. Follow it with `open` and `continue`.
    void plant(const std::string& store, const Json& record) { game.plant(store, record.dump()); }

    Handset& handset() { return game.handset(); }
    /// The clip that a condition would look at. Throws if there is none.
    Clip& clip(const std::string& target);

    Playthrough game;

private:
    std::optional<std::size_t> nextStep_; ///< of the walkthrough, once it has been begun
};

} // namespace pellivant::inline scripting

#pragma once

#include "play/finger.h"
#include "play/handset.h"
#include "play/walkthrough.h"
#include "play/words.h"
#include "sdl/camera.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pellivant::inline scripting {

struct Answer {
    enum class Kind {
        none, ///< the line holds no command
        ok,
        refused, ///< the command is wrong or cannot be carried out
        threw,   ///< the game threw an exception
    };

    Kind kind = Kind::none;
    std::string text; ///< the JSON of an `ok`, if it has any, or the reason for a failure

    bool failed() const { return kind == Kind::refused || kind == Kind::threw; }
};

/// Plays the game by the lines of a script. docs/play.md describes the language.
class Player {
public:
    Player(Assets& assets, std::filesystem::path dataFolder, Screen screen = {});

    Answer run(std::string_view line);
    /// Throws at the first line that fails.
    void play(const Walkthrough& walkthrough, const std::vector<Walkthrough::Line>& lines);
    Handset& handset() { return handset_; }

private:
    /// False if the command is none of its kind.
    bool observe(const std::string& command, Words& words, std::string& report);
    void act(const std::string& command, Words& words);

    void open(Words& words);
    void tap(Words& words);
    void drag(Words& words);
    void nudge(Words& words);
    void shoot(const std::string& file);
    void settleIfPaced();

    Handset handset_;
    Finger finger_{handset_};
    bool autoPace_ = true;
    std::optional<Camera> camera_; ///< made for the first shot
};

} // namespace pellivant::inline scripting

#pragma once
// All that the shell and a level know of each other.

#include "platform/platform.h"

namespace pellivant {

/// The frames that every level has.
namespace levelFrame {
inline constexpr const char* title = "playpage";
inline constexpr const char* instructions = "instrcutionpage";
inline constexpr const char* firstRoom = "main";
inline constexpr const char* finalPage = "finalpages";
} // namespace levelFrame

/// The seconds on the countdown when play starts.
inline constexpr int fullCountdown = 480;

/// The shell, as a level sees it.
class LevelHost {
public:
    virtual ~LevelHost() = default;

    /// Wires whichever shared buttons the running level's frame holds.
    virtual void ListenerFun() = 0;
};

/// A level, as the shell sees it. It lives as long as its clip, and removing the clip ends all that it has under way.
///
/// The shared buttons are children of the clip, on the frames that have them: `more_btn`, `mute_btn`, `rateBtn`,
/// `hm_btn`, `next_btns`, `walk_btn`, `nxtset`, `loadbtn` and `again_btn`.
class LevelContract {
public:
    virtual ~LevelContract() = default;

    bool once = false;          ///< a room or close-up has been shown in this visit
    bool gameStatus = false;    ///< the level has been finished
    bool gametimeStart = false; ///< play is under way
    bool gametimePause = false; ///< the sound panel is open; the shell sets it from its pauses
    bool timedeactive = false;  ///< the application was deactivated during play; likewise
    bool bg_mut = false;        ///< the music is off
    bool ef_mut = false;        ///< the effects are off
    bool mutStart = false;      ///< the sound panel is sliding in
    int score = 0;
    int timeCnt = fullCountdown; ///< the countdown, in seconds
    TimerId gid = 0;             ///< the shell's score interval
    TimerId tInt = 0;            ///< the shell's countdown interval

    virtual Clip& clip() const = 0;
    /// Writes the save record if there is a game to keep and it has changed since it was last written, and returns once
    /// all that was written is on the disk.
    virtual void saveFun() = 0;
    virtual void loadFun() = 0;
    /// Shows the frame on which the loaded game was left.
    virtual void GoFun() = 0;
    /// Starts the music again.
    virtual void BgonFun() = 0;

    /// The live value of every key of the save record, in its order, for the tools. Held items are under "array".
    virtual Json record() const = 0;
    /// Likewise the fields that say what the player's hand is doing.
    virtual Json workingFields() const = 0;
};

/// Makes a level, on its blank first frame, as a new child of `container`.
using LevelClass = LevelContract& (*)(Clip& container, Platform& platform, LevelHost& host);

} // namespace pellivant

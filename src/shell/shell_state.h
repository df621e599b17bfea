#pragma once

#include "contract/level_contract.h"
#include "platform/advertising.h"
#include "shell/settings.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <optional>

namespace pellivant {

/// The shell only ever moves forward through these.
namespace shellFrame {
inline constexpr const char* title = "title";
inline constexpr const char* secondPage = "secondpage";
inline constexpr const char* menu = "main";
} // namespace shellFrame

/// The level of each menu slot. Entry 0 is not used.
using SlotTable = std::array<LevelClass, slotCount + 1>;

/// The reasons for play to stand still.
enum class Pause {
    away,       ///< the application has lost the focus
    network,    ///< the no-network pop-up is up
    hint,       ///< the hint dialog is open, with its video, or the walkthrough it opened has not been come back from
    home,       ///< the home dialog is open
    soundPanel, ///< the sound panel is open. The last, so that it counts them
};

/// Which reasons hold play. Every one holds the clock; the home dialog and the sound panel leave the music on.
class PauseHolds {
public:
    bool holds(Pause reason) const { return held_.test(bit(reason)); }
    bool holdClock() const { return held_.any(); }
    bool holdMusic() const {
        return std::ranges::any_of(musicPauses, [this](Pause reason) { return holds(reason); });
    }
    static bool musicHeldBy(Pause reason) { return std::ranges::find(musicPauses, reason) != musicPauses.end(); }

private:
    friend class Pauses; // which alone changes them
    static constexpr std::array musicPauses{Pause::away, Pause::network, Pause::hint};
    static std::size_t bit(Pause reason) { return static_cast<std::size_t>(reason); }

    std::bitset<static_cast<std::size_t>(Pause::soundPanel) + 1> held_;
};

struct MyVar {
    int ntmc = 0;               ///< the current menu slot
    bool monopen = false;       ///< play has started in this visit of a level
    bool monVal = false;        ///< the network pause holds music and clock
    bool Hint_clicked = false;  ///< the hint dialog is open
    bool screenDismiss = false; ///< the video has been watched in this visit
    bool yes_Clicked = false;   ///< the hint dialog's yes is being handled
    bool no_Clicked = false;    ///< and its no
};

/// What the parts of the shell share.
class ShellState {
public:
    ShellState(Platform& run, const Settings& values, const SlotTable& slots)
        : platform(run), settings(values), nArr(slots),
          clip_(run.stage.root().add(run.assets.timeline("shell"), "shell")) {}
    ShellState(const ShellState&) = delete;
    ShellState& operator=(const ShellState&) = delete;
    ~ShellState() { clip_.remove(); }

    Platform& platform;
    const Settings& settings;
    const SlotTable nArr;

    LevelContract* currentSWF = nullptr; ///< the running level
    Clip* tmc = nullptr;                 ///< the button of the slot that is being loaded or played
    bool timedeactive = false;           ///< the application is deactivated
    bool gameInterPause = false;         ///< the network pause is in force, from the moment the network is lost
    PauseHolds pauses;
    bool hasWifi = false;
    bool RequestFilled = false; ///< a video is ready to show
    std::optional<VideoAd> interstitialVideoAd;
    MyVar myVar;

    Clip& clip() const { return clip_; }
    int ntmc() const { return myVar.ntmc; }
    bool online() const { return hasWifi; }
    bool onMenuFrame() const { return clip_.shows(shellFrame::menu); }
    bool onFinalPage() const { return currentSWF && currentSWF->clip().label() == levelFrame::finalPage; }
    /// A level is running and has got beyond its first pages.
    bool playHasBegun() const { return currentSWF && (currentSWF->once || myVar.monopen); }
    /// No write of the stores has failed since the last that succeeded.
    bool progressKept() const { return !platform.stores.failing(); }

    /// Holds pointer input off for the shell and all that it holds, while `holder` lasts or until it releases it.
    void DisabledFunc(Clip& holder) const { clip_.holdInput(holder); }
    void EnabledFunc(const Clip& holder) const { clip_.releaseInput(holder); }

private:
    Clip& clip_;
};

} // namespace pellivant

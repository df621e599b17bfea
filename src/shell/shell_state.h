#pragma once

#include "contract/level_contract.h"
#include "platform/advertising.h"
#include "shell/settings.h"

#include <array>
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

struct MyVar {
    int ntmc = 0;               ///< the current menu slot
    bool monopen = false;       ///< play has started in this visit of a level
    bool monVal = false;        ///< the network pause has stopped music and clock, and owes them a restart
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
    bool timedeactive = false;           ///< the application is deactivated, on the menu frame
    bool gameInterPause = false;         ///< the network pause is in force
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
    /// It holds the clock until the player answers it.
    bool homeDialogOpen() const {
        const Clip* dialog = clip_.find("HomeMc");
        return dialog && dialog->visible();
    }
    /// No write of the stores has failed since the last that succeeded.
    bool progressKept() const { return !platform.stores.failing(); }

    /// Holds pointer input off for the shell and all that it holds, while `holder` lasts or until it releases it.
    void DisabledFunc(Clip& holder) const { clip_.holdInput(holder); }
    void EnabledFunc(const Clip& holder) const { clip_.releaseInput(holder); }

private:
    Clip& clip_;
};

} // namespace pellivant

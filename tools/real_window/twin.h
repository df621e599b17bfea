#pragma once

#include "platform/letterbox.h"
#include "play/handset.h"
#include "real_window/virtual_screen.h"
#include "sdl/painter.h"
#include "sdl/soft_canvas.h"

#include <filesystem>
#include <optional>

namespace pellivant {

/// Whether any network interface is up, without which the game waits.
bool machineIsOnline();
/// Moves this process, and all that it starts, to a network of its own with one link. It takes root.
bool enterOwnNetwork();
/// The share of the area's pixels that plainly differ.
double difference(const SDL_Surface& a, const SDL_Surface& b, const Rect& area);

/// The real program in a real window, played in step with a game without a window: each press, move and release of
/// that one is done to the window as well, once the window shows what the other game does.
class WindowTwin {
public:
    /// The program keeps its stores in `dataFolder`.
    WindowTwin(const VirtualScreen& screen, Handset& handset, std::filesystem::path dataFolder);
    WindowTwin(const WindowTwin&) = delete;
    WindowTwin& operator=(const WindowTwin&) = delete;
    ~WindowTwin() { handset_.watch({}); }

    /// Starts the program afresh, with an audio device that plays nothing. `environment` may add variables, and
    /// `program` be another build of the game.
    void launch(const std::string& environment = {}, const std::string& program = GAME_PROGRAM);
    Process& program() { return *program_; }
    /// As a player would drag its corner. The window stays in the screen's top left corner.
    void resizeWindow(int width, int height);
    /// Where the window shows this point of the stage.
    Point onScreen(Point stagePoint) const { return letterbox_.fromStage()(stagePoint); }
    /// Waits until the window has had as much time as the other game, and looks the same but for clock and ornaments,
    /// above all near the focus. Throws if it does not.
    void awaitSamePicture(Point focus = stageRect.centre());

private:
    void mirror(Handset::Happening happening);

    const VirtualScreen& screen_;
    Handset& handset_;
    std::filesystem::path dataFolder_;
    std::optional<Process> program_;
    Rect window_ = stageRect;
    Letterbox letterbox_{static_cast<int>(stageRect.width), static_cast<int>(stageRect.height)};
    SoftCanvas canvas_;
    Painter painter_;
    Milliseconds owed_ = 0; ///< of the other game's time, which the window has yet to be given
};

} // namespace pellivant

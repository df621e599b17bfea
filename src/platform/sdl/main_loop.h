#pragma once

#include "platform/device.h"
#include "platform/pacer.h"
#include "sdl/window.h"

namespace pellivant {

/// Feeds a stage and a device's signals from SDL's events and the real clock, and sleeps in between.
class MainLoop {
public:
    /// Posted when the list of network interfaces may have changed.
    static constexpr Uint32 linksTouched = SDL_USEREVENT;
    /// Wakes the loop with an event of this type. May be called on any thread.
    static void post(Uint32 type);
    /// Has the loop run the action between its events. May be called on any thread; after the loop has ended, the
    /// action never runs.
    static void post(Action action);

    MainLoop(Window& window, Stage& stage, Device& device);

    /// Returns at SDL_QUIT. However it ends, the game is deactivated first, which is when it saves.
    void run();

private:
    static constexpr Uint32 posted = SDL_USEREVENT + 1;

    static void dropPosted();
    void pass();
    void sleep();
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void setActive(bool active);

    Window& window_;
    Stage& stage_;
    Device& device_;
    Pacer pacer_;
    std::vector<NetworkInterface> interfaces_;
    std::optional<bool> active_; ///< unknown until the desktop has said
    Milliseconds passBegan_ = 0;
    bool pressed_ = false;
    bool wasBusy_ = false;      ///< in the pass before
    bool eventsWaiting_ = true; ///< as the last wait ended
    bool stale_ = true;         ///< the window does not show the stage as it is
    bool minimised_ = false;
    bool quitting_ = false;
};

} // namespace pellivant

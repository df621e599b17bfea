#pragma once

#include "real_window/process.h"
#include "sdl/handles.h"

#include <functional>

struct _XDisplay; // NOLINT(bugprone-reserved-identifier): Xlib's macros are kept out of the tests

namespace pellivant {

/// An X server whose screen has just the stage's size, so that the game's window fills it.
class VirtualScreen {
public:
    VirtualScreen();
    ~VirtualScreen();

    /// For DISPLAY.
    const std::string& name() const { return name_; }
    /// The command, made to run on this screen.
    std::string showing(const std::string& command) const { return "env DISPLAY=" + name_ + " " + command; }
    void xdotool(const std::string& arguments) const;
    Surface picture() const;
    /// Asks every window to close, as a window manager's button would.
    void closeWindows() const;
    /// Destroys every window from outside, as `xdotool windowclose` does.
    void destroyWindows() const;
    /// Closes the display connection of every program that has a window, as the server would on losing it.
    void disconnectPrograms() const;

private:
    void forEachWindow(const std::function<void(unsigned long window)>& action) const;

    Process server_;
    std::string name_;
    _XDisplay* display_ = nullptr;
};

} // namespace pellivant

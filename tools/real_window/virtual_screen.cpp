/*
 * Starts an X server as a child process and works on it in two ways: through its own Xlib
 * connection for pictures and window requests, and through xdotool run as a separate command. Both
 * need the display's name, so the constructor waits until the server has printed it. The methods
 * that act on windows share one walk over the root's children, which also sends off what they
 * requested.
 */
#include "real_window/virtual_screen.h"

#include "sdl/images.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <regex>
#include <span>

namespace pellivant {

// It picks a free number and prints it. Its only socket is an abstract one, which leaves no file behind.
VirtualScreen::VirtualScreen() : server_("Xvfb -displayfd 1 -screen 0 1024x576x24 -nolisten unix -noreset -nocursor") {
    const bool started = eventually([this] {
        // The added line break lets a number on the very first line match too. The one after the
        // number must have arrived, so that "12" is not taken for "1" when half printed.
        const std::string output = "\n" + server_.output();
        std::smatch number;
        if (std::regex_search(output, number, std::regex("\n([0-9]+)\n")))
            name_ = ":" + number.str(1);
        return !name_.empty();
    });
    display_ = started ? XOpenDisplay(name_.c_str()) : nullptr;
    if (!display_)
        throw std::runtime_error("Xvfb did not start: " + server_.output());
}

VirtualScreen::~VirtualScreen() {
    // Members are destroyed after this body, so the connection ends before the server does.
    XCloseDisplay(display_);
}

void VirtualScreen::xdotool(const std::string& arguments) const {
    if (Process tool(showing("xdotool " + arguments)); tool.wait() != 0)
        throw std::runtime_error("xdotool " + arguments + ": " + tool.output());
}

Surface VirtualScreen::picture() const {
    Surface picture = blankImage(DisplayWidth(display_, 0), DisplayHeight(display_, 0));
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), 0, 0, picture->w, picture->h, AllPlanes, ZPixmap);
    SDL_ConvertPixels(picture->w, picture->h, SDL_PIXELFORMAT_RGB888, image->data, image->bytes_per_line,
                      picture->format->format, picture->pixels, picture->pitch);
    // This frees the pixels along with the image, so they had to be copied before.
    XDestroyImage(image);
    return picture;
}

void VirtualScreen::forEachWindow(const std::function<void(unsigned long window)>& action) const {
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* windows = nullptr;
    unsigned count = 0;
    XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &windows, &count);
    for (const ::Window window : std::span(windows, count))
        action(window);
    XFree(windows);
    // Xlib may hold requests back in a buffer; without this they could wait for a later call.
    XFlush(display_);
}

void VirtualScreen::destroyWindows() const {
    forEachWindow([this](::Window window) { XDestroyWindow(display_, window); });
}

void VirtualScreen::disconnectPrograms() const {
    forEachWindow([this](::Window window) { XKillClient(display_, window); });
}

void VirtualScreen::closeWindows() const {
    forEachWindow([this](::Window window) {
        XEvent event{.xclient = {.type = ClientMessage,
                                 .window = window,
                                 .message_type = XInternAtom(display_, "WM_PROTOCOLS", False),
                                 .format = 32}};
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
        // With an empty event mask the message goes to the client that created the window.
        XSendEvent(display_, window, False, NoEventMask, &event);
    });
}

} // namespace pellivant

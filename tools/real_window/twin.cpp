/*
 * Runs the real program in a window beside a simulated handset and feeds both the same input. The
 * handset calls the watcher for each happening, which passes it on through `xdotool` before the
 * handset carries it out. Before a press, the window must show the picture painted from the
 * handset's stage, or the test fails. Stage time that passes in the handset is added up in `owed_`
 * and slept off before that comparison, so that the program can catch up.
 */
#include "real_window/twin.h"

#include "platform/system.h"
#include "sdl/images.h"

#include <sched.h>

#include <algorithm>
#include <array>

namespace pellivant {

bool machineIsOnline() {
    return std::ranges::any_of(listNetworkInterfaces(), &NetworkInterface::active);
}

// The order matters: the `ip` commands are started after `unshare` and so inherit the new network.
// Both ends of a veth pair must be up before either has a link.
bool enterOwnNetwork() {
    return unshare(CLONE_NEWNET) == 0 && Process("ip link add near up type veth peer name far").wait() == 0 &&
           Process("ip link set far up").wait() == 0 && eventually(machineIsOnline);
}

// The share of pixels in which some colour channel is off by more than 24 of 255. In an area of
// 100 by 100, 150 such pixels give 0.015. The area must not be empty, as its size is the divisor.
double difference(const SDL_Surface& a, const SDL_Surface& b, const Rect& area) {
    int count = 0;
    for (int y = static_cast<int>(area.y); y < area.bottom(); ++y)
        for (int x = static_cast<int>(area.x); x < area.right(); ++x)
            count += std::ranges::any_of(std::array{0U, 8U, 16U}, [&](unsigned shift) {
                return std::abs(int(rowOf(a, y)[x] >> shift & 255U) - int(rowOf(b, y)[x] >> shift & 255U)) > 24;
            });
    return count / (area.width * area.height);
}

WindowTwin::WindowTwin(const VirtualScreen& screen, Handset& handset, std::filesystem::path dataFolder)
    : screen_(screen), handset_(handset), dataFolder_(std::move(dataFolder)),
      painter_(canvas_, handset.platform().assets) {
    canvas_.resize(static_cast<int>(stageRect.width), static_cast<int>(stageRect.height));
    // Mirrored first, so that a press is compared with the stage as it was before the press
    // changed it. The callback holds `this`, so the twin must stay in place while the handset can
    // call it.
    handset_.watch([this](Handset::Happening happening, const Action& deliver) {
        mirror(happening);
        const Milliseconds before = handset_.stage().now();
        deliver();
        owed_ += handset_.stage().now() - before;
    });
}

void WindowTwin::launch(const std::string& environment, const std::string& program) {
    program_.emplace(screen_.showing("SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" +
                                     dataFolder_.string() + "' " + environment + " '" + program + "'"));
    // Time played before the launch is not owed by the new program.
    owed_ = 0;
}

void WindowTwin::resizeWindow(int width, int height) {
    screen_.xdotool("search --sync --name '^Pellivant$' windowsize " + std::to_string(width) + " " +
                    std::to_string(height));
    // These change together with the window, since pictures are compared pixel by pixel.
    window_ = {0, 0, 1.0 * width, 1.0 * height};
    letterbox_ = Letterbox(width, height);
    canvas_.resize(width, height);
}

void WindowTwin::awaitSamePicture(Point focus) {
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(std::exchange(owed_, 0)));
    painter_.paint(handset_.stage().drawList());
    const Point pixel = onScreen(focus);
    // The surroundings of the finger are judged apart: 1,000 wrong pixels are only 0.2 percent of
    // an 800 by 600 window, yet may be the very button to be pressed.
    const Rect near = Rect{std::floor(pixel.x), std::floor(pixel.y), 0, 0}.grown(24).intersection(window_);
    const bool same = eventually([&] {
        const Surface shown = screen_.picture();
        return difference(*shown, canvas_.image(), window_) < 0.02 && difference(*shown, canvas_.image(), near) < 0.05;
    });
    if (!same)
        throw std::runtime_error("the window does not show what it should. " + program_->output());
    // The last frames of a motion look like its end, but input may still be off in them.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
}

void WindowTwin::mirror(Handset::Happening happening) {
    // The press carries its own move, so the button goes down at the aim. A release happens
    // wherever the last move left the pointer.
    const Point at = onScreen(handset_.aim());
    const std::string move = "mousemove " + std::to_string(std::lround(at.x)) + " " + std::to_string(std::lround(at.y));
    switch (happening) {
    case Handset::Happening::press:
        awaitSamePicture(handset_.aim());
        screen_.xdotool(move + " mousedown 1");
        break;
    case Handset::Happening::move:
        screen_.xdotool(move);
        break;
    case Handset::Happening::release:
        screen_.xdotool("mouseup 1");
        break;
    case Handset::Happening::frame:
        break;
    }
}

} // namespace pellivant

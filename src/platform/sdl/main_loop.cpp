#include "sdl/main_loop.h"

#include "platform/log.h"

#include <chrono>
#include <memory>
#include <thread>

namespace pellivant {
namespace {

using Duration = std::chrono::duration<Milliseconds, std::milli>;

Milliseconds realTime() {
    return Duration(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// A fault in one handler should not cost the player the game.
void carryOnThrough(const Action& action) {
    try {
        action();
    } catch (const std::exception& error) {
        logLine(error.what());
    }
}

} // namespace

void MainLoop::post(Uint32 type) {
    SDL_Event event{.type = type};
    SDL_PushEvent(&event);
}

void MainLoop::post(Action action) {
    auto owned = std::make_unique<Action>(std::move(action));
    SDL_Event event{.user = {.type = posted, .data1 = owned.get()}};
    if (SDL_PushEvent(&event) == 1)
        owned.release(); // NOLINT(bugprone-unused-return-value): the event owns it now
}

void MainLoop::dropPosted() {
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, posted, posted) == 1;)
        delete static_cast<Action*>(event.user.data1); // NOLINT(cppcoreguidelines-owning-memory)
}

MainLoop::MainLoop(Window& window, Stage& stage, Device& device)
    : window_(window), stage_(stage), device_(device), pacer_(stage, realTime()),
      interfaces_(device.networkInterfaces()) {}

void MainLoop::run() {
    const auto leave = [this] {
        active_.reset(); // even if it is inactive already: timers have run since
        carryOnThrough([this] { setActive(false); });
        dropPosted();
    };
    try {
        for (pass(); !quitting_; pass())
            sleep();
    } catch (...) {
        leave();
        throw;
    }
    leave();
}

void MainLoop::pass() {
    passBegan_ = realTime();
    const auto catchUp = [this] { pacer_.catchUp(realTime()); };
    carryOnThrough(catchUp);
    for (SDL_Event event; !quitting_ && SDL_PollEvent(&event) != 0;) {
        carryOnThrough([&] { handle(event); });
        carryOnThrough(catchUp);
    }
    window_.setCursor(stage_.cursor());
    stale_ = stage_.takeChanged() || stale_;
    if (!stale_ || minimised_ || quitting_)
        return;
    window_.show(stage_.drawList());
    stale_ = false;
    // While the player takes in a new screen, what its lids and drawers will reveal and the screens that its taps lead
    // to are made ready on a thread of their own.
    if (stage_.timeToNext() != 0)
        window_.painter().lookAhead(stage_.upcomingPictures());
}

void MainLoop::sleep() const {
    // Tweens and drags ask for passes without pause, but the display can show only so many.
    constexpr Milliseconds earlyBy = 1;
    std::this_thread::sleep_for(Duration(passBegan_ + window_.refreshTime() - earlyBy - realTime()));
    const auto time = pacer_.timeToSleep(realTime());
    SDL_WaitEventTimeout(nullptr, time ? static_cast<int>(std::ceil(*time)) : -1);
}

void MainLoop::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        stage_.pointerMove(window_.toStage(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT || pressed_)
            break;
        if (const auto at = window_.pressAt(event.button.x, event.button.y)) {
            pressed_ = true;
            stage_.pointerDown(*at);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && std::exchange(pressed_, false))
            stage_.pointerUp(window_.toStage(event.button.x, event.button.y));
        break;
    case SDL_KEYDOWN:
        if (event.key.repeat == 0)
            device_.keyDown.send();
        break;
    case SDL_WINDOWEVENT:
        handle(event.window);
        break;
    case SDL_RENDER_DEVICE_RESET:
        window_.painter().forgetTextures();
        stale_ = true;
        break;
    case posted: {
        const std::unique_ptr<Action> action(static_cast<Action*>(event.user.data1));
        (*action)();
        break;
    }
    case linksTouched:
        if (const auto before = std::exchange(interfaces_, device_.networkInterfaces()); before != interfaces_)
            device_.networkChanged.send();
        break;
    case SDL_QUIT:
        quitting_ = true;
        break;
    default:
        break;
    }
}

void MainLoop::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        minimised_ = true;
        setActive(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        setActive(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        setActive(true);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        minimised_ = false;
        stale_ = true;
        break;
    default:
        break;
    }
}

void MainLoop::setActive(bool active) {
    if (std::exchange(active_, active) == active)
        return;
    if (!active && std::exchange(pressed_, false))
        carryOnThrough([this] { stage_.pointerLost(); });
    (active ? device_.activated : device_.deactivated).send();
}

} // namespace pellivant

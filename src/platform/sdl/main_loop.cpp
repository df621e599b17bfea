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
    bool heard = false;
    // Asking the display for events costs a good part of a pass, so it is asked only if the wait ended with one.
    for (SDL_Event event; eventsWaiting_ && !quitting_ && SDL_PollEvent(&event) != 0; heard = true) {
        carryOnThrough([&] { handle(event); });
        carryOnThrough(catchUp);
    }
    // So that the loop need not wake again for them.
    carryOnThrough([this] { stage_.runChecks(); });
    // Unless the pointer has moved, something has been handled or something has played to its end, only loops and
    // clocks have changed: not what lies under the pointer, nor what the screen's lids and drawers will reveal.
    const bool busy = stage_.busy();
    const bool news = heard || busy || std::exchange(wasBusy_, busy);
    if (news)
        window_.setCursor(stage_.cursor());
    // The stage's flag, which costs nothing to ask, decides whether to paint: a pass for a pointer that moves over
    // nothing, or for timers and checks that change nothing on show, lists and paints nothing. When it says that the
    // picture has changed, it nearly always has. Of the picture, the software canvas then paints and sends only the
    // strokes that differ from the one before; a graphics card paints it whole.
    stale_ = stage_.takeChanged() || stale_;
    if (!stale_ || minimised_ || quitting_)
        return;
    window_.show(stage_.drawList());
    stale_ = false;
    // While the player takes in a new screen, what its lids and drawers will reveal and the screens that its taps lead
    // to are made ready on a thread of their own.
    if (news && stage_.timeToNext() != 0)
        window_.painter().lookAhead(stage_.upcomingPictures());
}

void MainLoop::sleep() {
    const auto time = pacer_.timeToSleep(realTime());
    eventsWaiting_ = SDL_WaitEventTimeout(nullptr, time ? static_cast<int>(std::ceil(*time)) : -1) == 1;
    // Tweens and drags ask for passes without pause, but the display can show only so many. Whatever waits longer
    // wakes the game only once.
    constexpr Milliseconds earlyBy = 1;
    if (const Milliseconds rest = passBegan_ + window_.refreshTime() - earlyBy - realTime(); rest > 0) {
        std::this_thread::sleep_for(Duration(rest));
        eventsWaiting_ = true; // they may have come since
    }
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
        window_.forgetShown();
        stale_ = true;
        break;
    case posted: {
        const std::unique_ptr<Action> action(static_cast<Action*>(event.user.data1));
        (*action)();
        stage_.stir();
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
        window_.forgetShown();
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

#include "sdl/desktop.h"

#include "platform/system.h"
#include "sdl/main_loop.h"
#include "sdl/speaker.h"
#include "sdl/window.h"

namespace pellivant {

struct Desktop::Parts {
    explicit Parts(const Assets& assets) : window(assets), speaker(assets.folder() / "sounds") {}

    Window window; ///< first, since it starts and ends SDL
    Speaker speaker;
    SystemWatch watch{[] { MainLoop::post(SDL_QUIT); }, [] { MainLoop::post(MainLoop::linksTouched); }};
};

Desktop::Desktop(const Assets& assets) : parts_(std::make_unique<Parts>(assets)) {}

Desktop::~Desktop() = default;

Sound& Desktop::sound() {
    return parts_->speaker;
}

void Desktop::run(Stage& stage) {
    MainLoop(parts_->window, stage, *this).run();
}

std::string Desktop::architecture() const {
    // The game saves on deactivation only on a handset, which it knows by this word. The desktop stands in for one, or
    // closing the window would lose the game.
    return "ARM";
}

std::vector<NetworkInterface> Desktop::networkInterfaces() const {
    return listNetworkInterfaces();
}

void Desktop::keepAwake() {
    SDL_DisableScreenSaver();
}

void Desktop::openLink(const std::string& address, Action failed) {
    openWithDesktop(address, [failed = std::move(failed)] {
        if (failed)
            MainLoop::post(failed);
    });
}

void Desktop::exit() {
    MainLoop::post(SDL_QUIT);
}

} // namespace pellivant

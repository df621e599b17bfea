/*
 * Opens the SDL window and puts each draw list on the screen by one of two routes. With an
 * accelerated renderer the painter draws through the GPU canvas and SDL presents the result.
 * Without one it draws into the software canvas, whose pixels are then copied to the window's
 * surface. The route is fixed on construction by whether `openRenderer` gives a renderer. Pointer
 * positions go the other way, from window coordinates through the letterbox to the stage.
 */
#include "sdl/window.h"

#include <SDL_image.h>

#include <array>

namespace pellivant {
namespace {

// Needs SDL's video to be running, since SDL gives null for the driver's name before that and a
// null must not reach the comparison.
bool videoDriverIs(std::string_view name) {
    return name == SDL_GetCurrentVideoDriver();
}

SDL_Window* openWindow(const Assets& assets) {
    SDL_Rect screen{};
    SDL_GetDisplayUsableBounds(0, &screen);
    // If SDL cannot tell the bounds, `screen` stays all zero and the window opens at the plain
    // stage size.
    const double scale = screen.w >= 1400 && screen.h >= 800 ? 1.25 : 1;
    SDL_Window* window =
        orThrow(SDL_CreateWindow("Pellivant", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 static_cast<int>(stageRect.width * scale), static_cast<int>(stageRect.height * scale),
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
                "cannot open a window");
    SDL_SetWindowMinimumSize(window, 320, 180);
    if (const Surface icon{IMG_Load((assets.folder() / "icon.svg").c_str())})
        SDL_SetWindowIcon(window, icon.get());
    return window;
}

/// Without a card the system would emulate one, which is slower and far larger than our own software drawing.
bool hasGraphicsCard() {
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"}, [](const char* device) {
        // With an error code, a path that cannot be looked at counts as absent instead of
        // throwing.
        std::error_code error;
        return std::filesystem::exists(device, error);
    });
}

SDL_Renderer* openRenderer(SDL_Window* window) {
    const bool chosenByUser = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (chosenByUser || hasGraphicsCard()) {
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        SDL_RendererInfo info{};
        // A driver chosen by hint may be one that draws in software, so the flags are checked even
        // after success. The unwanted renderer must go before `show` asks for the window's
        // surface, because SDL does not allow both on one window.
        if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0)
            return renderer;
        if (renderer)
            SDL_DestroyRenderer(renderer);
    }
    if (videoDriverIs("x11")) // which takes plain pixels, so SDL need not bring in that emulation to show them
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return nullptr;
}

} // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Pellivant");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"); // until the game asks to keep awake
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1"); // a drag goes on outside the window
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1"); // the first finger is the pointer
    // For want of a display SDL settles for a driver that shows nothing.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || videoDriverIs("offscreen") || videoDriverIs("dummy")) {
        // The destructor does not run when a constructor throws, so SDL is shut down here.
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on: start the game from a graphical desktop");
    }
    SDL_StopTextInput();
}

// The members are built in the order of their declaration: video before the window, the window
// before its renderer, and both canvases before the painter that refers to one of them. They are
// destroyed in reverse, so `SDL_Quit` comes last.
Window::Window(const Assets& assets)
    : window_(openWindow(assets)), renderer_(openRenderer(window_.get())),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)), gpuCanvas_(renderer_.get()),
      painter_(renderer_ ? static_cast<Canvas&>(gpuCanvas_) : softCanvas_, assets) {
    SDL_ShowWindow(window_.get());
}

void Window::show(const DrawList& list) {
    if (renderer_) {
        painter_.paint(list);
        SDL_RenderPresent(renderer_.get());
        return;
    }
    // Asked for on every call, since a resize makes SDL's earlier surface invalid.
    SDL_Surface* screen = orThrow(SDL_GetWindowSurface(window_.get()), "cannot draw in the window");
    softCanvas_.resize(screen->w, screen->h);
    painter_.paint(list);
    if (!screenIsWhole_) {
        SDL_BlitSurface(&softCanvas_.image(), nullptr, screen, nullptr);
        SDL_UpdateWindowSurface(window_.get());
        screenIsWhole_ = true;
    } else if (const std::vector<SDL_Rect>& changed = softCanvas_.changed(); !changed.empty()) {
        for (SDL_Rect area : changed) // a copy, which the blit may clip
            SDL_BlitSurface(&softCanvas_.image(), &area, screen, &area);
        SDL_UpdateWindowSurfaceRects(window_.get(), changed.data(), static_cast<int>(changed.size()));
    }
}

void Window::setCursor(Cursor cursor) {
    // Repeated calls with the same cursor stop here and do not reach SDL.
    if (std::exchange(cursor_, cursor) == cursor)
        return;
    SDL_ShowCursor(cursor == Cursor::hidden ? SDL_DISABLE : SDL_ENABLE);
    SDL_SetCursor(cursor == Cursor::hand && hand_ ? hand_.get() : SDL_GetDefaultCursor());
}

Letterbox Window::letterbox() const {
    int width = 1;
    int height = 1;
    // Window units rather than pixels, which differ on a high-density display; SDL's pointer
    // events use the same units.
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {width, height};
}

// Each pixel stands for its centre.

Point Window::toStage(int x, int y) const {
    return letterbox().toStage({x + 0.5, y + 0.5});
}

std::optional<Point> Window::pressAt(int x, int y) const {
    return letterbox().pressAt({x + 0.5, y + 0.5});
}

Milliseconds Window::refreshTime() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    // SDL reports 0 for an unknown rate, and rates below 30 are not believed either: 0 or 24 gives
    // 1000 / 60, about 16.7 ms, while 144 gives about 6.9 ms.
    return 1000.0 / (mode.refresh_rate >= 30 ? mode.refresh_rate : 60);
}

} // namespace pellivant

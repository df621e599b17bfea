/*
 * Builds the assets, desktop, platform and game in the order they need each other, runs the
 * desktop, and turns an exception into a log line and exit code 1.
 */
#include "game/game.h"
#include "platform/folders.h"
#include "platform/log.h"
#include "sdl/desktop.h"

int main() {
    using namespace pellivant;
    try {
        Assets assets(findAssets());
        Desktop desktop(assets);
        Platform platform(assets, desktop.sound(), desktop, findDataFolder());
        Game game(platform);
        desktop.launched.send();
        desktop.run(platform.stage);
        return 0;
    } catch (const std::exception& error) {
        logLine(error.what());
        return 1;
    }
}

/*
 * Joins the shell to the services: the ads ask the shell for the current slot, and the services'
 * layer is brought to the front.
 */
#include "game/game.h"

#include "game/slots.h"

namespace pellivant {

Game::Game(Platform& platform)
    : settings_(platform.assets.folder()), services_(platform, settings_.ratingPage),
      shell_(platform, settings_, slotTable(), {services_.ads, services_.video, services_.rating}) {
    services_.ads.currentSlot = [this] { return shell_.ntmc(); };
    services_.layer.bringToFront();
}

} // namespace pellivant

#include "shell/lifecycle.h"

namespace pellivant {

void Lifecycle::setUp() {
    Device& device = shell_.platform.device;
    device.activated.listen([this] { onResume(); });
    if (device.architecture() != "ARM") // only a handset may end the application without warning
        return;
    device.activated.listen([this] { handleActivate(); });
    device.deactivated.listen([this] { handleDeactivate(); });
    device.keyDown.listen([this] { handleKeys(); });
}

void Lifecycle::handleDeactivate() {
    pauses_.hold(Pause::away);
    if (LevelContract* level = shell_.currentSWF; level && level->once)
        level->saveFun();
    if (shell_.onMenuFrame())
        loader_.releaseHalt();
}

// Any key may be the one that leaves the application.
void Lifecycle::handleKeys() {
    if (shell_.currentSWF)
        shell_.currentSWF->saveFun();
}

void Lifecycle::onResume() {
    pauses_.release(Pause::away);
    loader_.releaseHalt();
}

} // namespace pellivant

#pragma once

#include "services/local_services.h"
#include "shell/ads.h"

namespace pellivant {

/// The whole game on a platform's stage: the shell with its levels, and the services above it.
/// It listens to the platform's device for good, so a new game needs a new device.
class Game {
public:
    explicit Game(Platform& platform);

    Ads& shell() { return shell_; }

private:
    Settings settings_;
    LocalServices services_;
    Ads shell_;
};

} // namespace pellivant

#pragma once

#include "framework/item.h"
#include "framework/prop.h"

#include <string>

namespace pellivant::level3 {

/// The open tray of the disc player: once it is empty it takes a new disc, and its button `w1` then closes it and sends
/// the player back to the room to listen.
struct DiscChange {
    ItemId disc = 0;
    Condition emptied;
    FlagRef laidIn;
    FlagRef inserted;
    FlagRef closed;
    std::string room;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level3

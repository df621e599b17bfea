#pragma once

#include "framework/item.h"
#include "framework/prop.h"

namespace pellivant::level1 {

/// The bulb `bulb1` on the water wheel. It lights when the story reaches it, but is too hot to take until the next
/// showing, as the child `hot` says; then it is found on its last frame, loose in its socket, and the tap is off:
/// the `stream` has gone and the `wheel` stands still.
struct BulbLight {
    FlagRef lit;
    ItemId item = 0;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level1

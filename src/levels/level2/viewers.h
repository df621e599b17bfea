#pragma once

#include "framework/item.h"
#include "framework/prop.h"

#include <string>

namespace pellivant::level2 {

/// Borrows an item and plays a viewer from its label "a2", with input off, as often as the player likes. The clue
/// counts as seen from the moment the item is laid on, so that no end of the application can lose it, and `reminder`
/// shows once it has been seen, whenever the viewer is back at rest.
struct Viewer {
    ItemId item = 0;
    FlagRef tried;
    FlagRef seen;
    std::string viewer; ///< the child that plays; empty for the clip itself
    std::string reminder;
    Milliseconds lentFor = 0; ///< before the item flies back
    /// Input stays off from the drop until the item is back in the strip, and no other drop is taken before then.
    bool holdsInputUntilBack = false;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level2

#pragma once

#include "framework/item.h"
#include "framework/prop.h"

namespace pellivant::level7 {

/// Two lids, `lid1` and `lid2`. The clip shows its frame 2 once both are open.
struct TwoLids {
    FlagRef first;
    FlagRef second;

    void operator()(Prop& prop) const;
};

/// Takes the pieces of a counted item, playing the label `<prefix><N>` for the Nth. The last one plays on to `to`.
struct Swallows {
    ItemId item = 0;
    std::string prefix;
    FlagRef full;
    Frame to = finalFrame;
    std::string seats; ///< the children `<seats><N>`, which show frame 2 once the Nth piece is in

    void operator()(Prop& prop) const;
};

/// Five views. The spot `a<N>` of each plays on to the next, and that of the last leads round to the second.
struct Views {
    FlagRef allSeen;

    void operator()(Prop& prop) const;
};

/// Plays through when the item is dropped on it, and again each time that it is shown afterwards.
struct Replays {
    ItemId item = 0;
    FlagRef used;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level7

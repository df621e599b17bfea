#pragma once

// The small mechanisms of the lodge.

#include "framework/item.h"
#include "framework/prop.h"

#include <string>
#include <vector>

namespace pellivant::level9 {

/// A tap on the child `click` leads to a close-up.
struct Passage {
    std::string closeUp;
    FlagRef entered;
    Condition closed = never(); ///< `click` is hidden then

    void operator()(Prop& prop) const;
};

/// `click` raises it and `click1` lowers it again, from the label "a2".
struct Blind {
    FlagRef seen;
    Condition spent;

    void operator()(Prop& prop) const;
};

/// The caps `c1` to `c4` over the pictures `a1` to `a4`. They stay off only once all have been lifted in one visit.
struct Caps {
    Condition gate;
    FlagRef lifted;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level9

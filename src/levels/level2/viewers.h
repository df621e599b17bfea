#pragma once

#include "framework/item.h"
#include "framework/prop.h"

namespace pellivant::level2 {

/// Borrows the lens and shows a slide, as often as the player likes. The slide stays on its screen as `afterglow`.
struct LensViewer {
    ItemId lens = 0;
    FlagRef tried;
    FlagRef seen;

    void operator()(Prop& prop) const;
};

/// Borrows a glass and plays the child `gs<number>`, as often as the player likes. What it showed stays on the page as
/// `noted<number>`.
struct GlassViewer {
    int number = 0;
    ItemId glass = 0;
    FlagRef tried;
    FlagRef seen;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level2

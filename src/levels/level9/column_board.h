#pragma once

#include "framework/item.h"
#include "framework/prop.h"

#include <string>
#include <vector>

namespace pellivant::level9 {

/// Panels `m1`, `m2`, ... of four pegs, each either down in its cell `b<n>` or up in `a<n>`. They go up from the right
/// and come down from the left, so each panel counts from none to four.
struct ColumnBoard {
    std::vector<int> answer; ///< how many are up in each panel
    Condition gate;
    FlagRef solved;
    std::string leadsTo;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level9

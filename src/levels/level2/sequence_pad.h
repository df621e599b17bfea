#pragma once

#include "framework/prop.h"

#include <string>
#include <vector>

namespace pellivant::level2 {

/// Ten buttons, `c1` to `c10`. The first taps after the pad is shown must be the code: a wrong one is undone only by
/// leaving.
struct SequencePad {
    std::vector<int> code; ///< the numbers of the buttons, not the figures printed on them
    Condition gate;
    FlagRef solved;
    std::string leadsTo;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level2

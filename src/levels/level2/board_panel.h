#pragma once

#include "framework/prop.h"

#include <vector>

namespace pellivant::level2 {

/// Thirteen cells, `c1` to `c13`, that a tap lights. Each stage wants its own cells, in any order and with no other
/// tap; a wrong one is undone only by leaving. After the last stage the child `box` opens.
struct BoardPanel {
    struct Stage {
        std::vector<int> cells;
        Condition gate;
        FlagRef passed;
    };

    std::vector<Stage> stages;
    FlagRef solved;
    FlagRef boxOpened;
    Mechanism inBox;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level2

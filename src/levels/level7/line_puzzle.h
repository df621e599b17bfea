#pragma once

#include "framework/prop.h"

#include <set>

namespace pellivant::level7 {

/// Sixteen dots `d1` to `d16`. It opens after one stroke that has touched the dots of the answer, in any order, and no
/// others.
struct LinePuzzle {
    std::set<int> answer;
    Condition gate;
    FlagRef solved;
    FlagRef touched;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level7

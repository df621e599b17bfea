#pragma once

#include "framework/item.h"
#include "framework/prop.h"

#include <string>

namespace pellivant::level9 {

/// A car goes round the stations `r1` to `r4` and carries one token at a time, until three tokens have changed places.
/// At the station where it rests, `d1` is its load and `d2` the station's; elsewhere the windows `w1` to `w4` show
/// them.
struct TokenLift {
    FlagRef solved;
    std::string leadsTo;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level9

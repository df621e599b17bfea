#pragma once

#include "framework/prop.h"

namespace pellivant::level2 {

/// Eight tiles, `s1` to `s8`, on two rails of four places. The fixed zones `hit1` to `hit8` take the taps, and the
/// tiles under two neighbours that are tapped in turn change places for good. Tile N belongs under zone N; the art says
/// where it starts.
struct TileRails {
    Condition gate;
    FlagRef solved;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level2

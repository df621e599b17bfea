#pragma once

#include "framework/prop.h"

#include <array>

namespace pellivant::level7 {

/// A ball that is cranked along five segments, a frame for each move of the handle `b1`. The last segment forks.
struct Track {
    enum Way { up = -1, down = 1 };

    std::array<Way, 4> ways; ///< that carry the ball forward in the first four segments
    Way winningWay;          ///< at the fork
    double handleY = 0;
    FlagRef reached;
};

/// The dice `d1` and `d2`, where the story has got to, each lead to a track on one of the next two frames. The frame
/// after those is the reward for both. A try that ends in any way comes back to the dice.
struct Tracks {
    std::array<Track, 2> tracks;

    void operator()(Prop& prop) const;
};

} // namespace pellivant::level7

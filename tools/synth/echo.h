#pragma once

#include "synth/track.h"

namespace pellivant::synth {

/// The sound of a room: eight delays that feed each other, and lose some treble each time round.
class Echo {
public:
    /// It falls by 60 decibels in `time` seconds.
    explicit Echo(double time);

    /// What comes back from the walls while this sample sounds.
    Sample next(Sample dry);

private:
    struct Delay {
        std::vector<double> samples;
        double gain = 0;
        std::size_t at = 0;
        double muffled = 0;
    };

    std::vector<Delay> delays_;
};

} // namespace pellivant::synth

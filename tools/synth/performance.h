#pragma once

#include "synth/score.h"
#include "synth/track.h"

namespace pellivant::synth {

/// A sound that loops has no seam: what rings on past its end is heard at its start. Any other runs on into silence.
Track perform(const Score& score);

} // namespace pellivant::synth

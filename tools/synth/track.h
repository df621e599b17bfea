#pragma once

#include <array>
#include <string>
#include <vector>

namespace pellivant::synth {

inline constexpr int sampleRate = 44100;

using Sample = std::array<double, 2>; ///< left and right, from -1 to 1
using Track = std::vector<Sample>;

inline std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * sampleRate);
}

/// The bytes of a 16-bit WAV file.
std::string toWav(const Track& track);

} // namespace pellivant::synth

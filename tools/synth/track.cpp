/*
 * Writes the header and then the samples, left before right, as one string of bytes.
 */
#include "synth/track.h"

#include <cmath>

namespace pellivant::synth {

std::string toWav(const Track& track) {
    constexpr long bytesPerSample = 4;
    const long dataSize = static_cast<long>(track.size()) * bytesPerSample;
    std::string bytes;
    // Puts the lowest byte first, as WAV wants, whatever the machine's own order.
    const auto put = [&](long value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>(value >> (8 * i));
    };
    bytes += "RIFF";
    // The 36 bytes are "WAVE", the format chunk of 8 + 16 and the data chunk's head of 8.
    put(36 + dataSize, 4);
    bytes += "WAVEfmt ";
    put(16, 4); // the size of the format
    put(1, 2);  // uncompressed
    put(2, 2);  // channels
    put(sampleRate, 4);
    put(sampleRate * bytesPerSample, 4);
    put(bytesPerSample, 2);
    put(16, 2); // bits
    bytes += "data";
    put(dataSize, 4);
    // Values must lie within -1 and 1, since only the low 16 bits are kept.
    for (const Sample& sample : track)
        for (const double value : sample)
            put(std::lround(value * 32767), 2);
    return bytes;
}

} // namespace pellivant::synth

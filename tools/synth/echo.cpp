#include "synth/echo.h"

#include <cmath>

namespace pellivant::synth {

Echo::Echo(double time) {
    // Primes, so that no two echoes keep falling together and ring.
    for (const int length : {1433, 1777, 2129, 2503, 2957, 3371, 3889, 4451})
        delays_.push_back({std::vector<double>(length), std::pow(0.001, length / (time * sampleRate))});
}

Sample Echo::next(Sample dry) {
    constexpr double treble = 0.55;
    Sample wet{};
    for (std::size_t i = 0; i < delays_.size(); ++i) {
        Delay& delay = delays_[i];
        delay.muffled += treble * (delay.gain * delay.samples[delay.at] - delay.muffled);
        wet[i % 2] += delay.muffled;
    }
    // Taking twice the mean from each is a reflection: it scatters the sound among the delays and adds no energy.
    const double twiceTheMean = 2 * (wet[0] + wet[1]) / static_cast<double>(delays_.size());
    for (std::size_t i = 0; i < delays_.size(); ++i) {
        Delay& delay = delays_[i];
        delay.samples[delay.at] = dry[i % 2] / 2 + delay.muffled - twiceTheMean;
        delay.at = (delay.at + 1) % delay.samples.size();
    }
    return wet;
}

} // namespace pellivant::synth

/*
 * Turns a score into samples. Each note is added to one shared track as a sum of dying sines, then
 * the echo is laid over the whole, and the volume is set last, so that the peak counts the
 * overlapping notes and the echo.
 */
#include "synth/performance.h"

#include "synth/echo.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace pellivant::synth {
namespace {

using std::numbers::pi;

/// From 0 to 1 without a corner, which would be heard as a click.
double ramp(double progress) {
    progress = std::clamp(progress, 0.0, 1.0);
    return progress * progress * (3 - 2 * progress);
}

void addNote(Track& track, const Voice& voice, const Note& note) {
    // A dying sine is a point that turns and shrinks by the same step at each sample.
    struct Oscillator {
        std::complex<double> point;
        std::complex<double> step;
    };
    std::vector<Oscillator> oscillators;
    // A partial at or above half the sample rate, 22050 Hz, cannot be represented and would sound
    // as a false lower tone, so it is left out.
    for (const Partial& partial : voice.partials)
        if (const double turns = note.hertz * partial.ratio / sampleRate; turns < 0.5)
            oscillators.push_back(
                {partial.level, std::polar(std::exp(-1 / (partial.decay * sampleRate)), 2 * pi * turns)});

    // The squares of the two sides add up to 1, so loudness stays even across the pan: -1 gives 1
    // and 0, the middle about 0.71 each.
    const Sample side{std::cos((voice.pan + 1) * pi / 4), std::sin((voice.pan + 1) * pi / 4)};
    const double end = note.length + voice.release;
    for (std::size_t i = 0; i < samplesIn(end); ++i) {
        double value = 0;
        // The point starts on the real axis, so its imaginary part, the sine, rises from near
        // zero.
        for (Oscillator& oscillator : oscillators)
            value += (oscillator.point *= oscillator.step).imag();
        const double time = static_cast<double>(i) / sampleRate;
        value *= voice.level * ramp(time / voice.attack) * ramp((end - time) / voice.release);
        // In a loop, what rings past the end wraps round to the start. Otherwise perform has made
        // room for the release.
        Sample& sample = track[(samplesIn(note.start) + i) % track.size()];
        sample = {sample[0] + value * side[0], sample[1] + value * side[1]};
    }
}

void addEcho(Track& track, const Score& score) {
    Echo echo(score.echoTime);
    if (score.loops) // the room has heard it once already
        for (const Sample& sample : track)
            echo.next(sample);
    for (Sample& sample : track) {
        const Sample wet = echo.next(sample);
        sample = {sample[0] + score.echoLevel * wet[0], sample[1] + score.echoLevel * wet[1]};
    }
}

void setPeak(Track& track, double decibels) {
    // The tiny floor keeps a silent track from dividing by zero.
    double peak = 1e-9;
    for (const Sample& sample : track)
        peak = std::max({peak, std::abs(sample[0]), std::abs(sample[1])});
    // Decibels above 0 count as 0, so no sample leaves the range that toWav can hold. The default
    // of -12 gives a peak of about 0.25.
    const double gain = std::pow(10, std::min(decibels, 0.0) / 20) / peak;
    for (Sample& sample : track)
        sample = {sample[0] * gain, sample[1] * gain};
}

} // namespace

Track perform(const Score& score) {
    double tail = 0;
    for (const auto& [name, voice] : score.voices)
        tail = std::max(tail, voice.release + score.echoTime);
    Track track(samplesIn(score.length + (score.loops ? 0 : tail)));
    for (const auto& [name, voice] : score.voices)
        for (const Note& note : voice.notes)
            addNote(track, voice, note);
    addEcho(track, score);
    setPeak(track, score.peak);
    return track;
}

} // namespace pellivant::synth

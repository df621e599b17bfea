/*
 * Parses the written form of a sound line by line into a Score. A Reader keeps what must outlast a
 * line: the tempo, the voice that partials belong to and how many beats each voice has written.
 * Its errors tell only what is wrong; readScore adds the file and line.
 */
#include "synth/score.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace pellivant::synth {
namespace {

/// From a name such as "A4", "G#5" or "Bb2".
double hertzOf(const std::string& name) {
    // A letter's place in this string is its distance from C in semitones: C is 0, E 4, F 5, A 9.
    const std::string_view scale = "C D EF G A B";
    const auto step = name.empty() ? std::string::npos : scale.find(name.front());
    // What stands between letter and octave. A name of one character gets "?", which the check
    // below refuses.
    const std::string accidental = name.size() < 2 ? "?" : name.substr(1, name.size() - 2);
    const int shift = accidental == "#" ? 1 : accidental == "b" ? -1 : 0;
    if (step == std::string::npos || (shift == 0 && !accidental.empty()) || name.back() < '0' || name.back() > '8')
        throw std::runtime_error("'" + name + "' is not a note");
    // "Bb2" gives 11 - 1 - 9 - 24 = -23, so 23 semitones below A4, about 116.5 Hz.
    const int aboveA4 = static_cast<int>(step) + shift - 9 + 12 * (name.back() - '4');
    return 440 * std::exp2(aboveA4 / 12.0);
}

// Fails when a value is absent or cannot be read as its type.
template <class... Values>
void take(std::istream& words, Values&... values) {
    if (!(words >> ... >> values))
        throw std::runtime_error(std::to_string(sizeof...(values)) + " value(s) should follow");
}

class Reader {
public:
    void readLine(std::istream& words) {
        std::string first;
        if (!(words >> first) || first.starts_with('#'))
            return;
        if (first == "tempo")
            take(words, beatsPerMinute_, beatsPerBar_);
        else if (first == "loop")
            score.loops = true;
        else if (first == "peak")
            take(words, score.peak);
        else if (first == "echo")
            take(words, score.echoLevel, score.echoTime);
        else if (first == "voice")
            readVoice(words);
        else if (first == "partial" && latest_)
            readPartial(words, latest_->partials.emplace_back());
        else if (score.voices.contains(first))
            readNotes(words, score.voices[first], beatsWritten_[first]);
        else
            throw std::runtime_error("'" + first + "' is neither a keyword nor a voice");
    }

    Score score;

private:
    void readVoice(std::istream& words) {
        std::string name;
        take(words, name);
        // The pointer stays good while more voices are added, since a map does not move its
        // elements.
        latest_ = &score.voices[name];
        take(words, latest_->level, latest_->attack, latest_->release, latest_->pan);
    }

    static void readPartial(std::istream& words, Partial& partial) {
        take(words, partial.ratio, partial.level, partial.decay);
    }

    // `beat` refers to the voice's own count, so its next line goes on where this one stopped,
    // while other voices keep their own place.
    void readNotes(std::istream& words, Voice& voice, double& beat) {
        const double beatTime = 60 / beatsPerMinute_;
        for (std::string word; words >> word;) {
            if (word == "|") {
                // The remainder is the distance to the nearest bar line on either side, so thirds
                // of a beat that sum to 3.9999999 still pass as 4.
                if (std::abs(std::remainder(beat, beatsPerBar_)) > 1e-6)
                    throw std::runtime_error("a bar does not add up");
                continue;
            }
            const auto colon = word.find(':');
            // "C4+E4:2" is two notes of two beats. At beat 4 and tempo 120 both start at 2 seconds
            // and last 1.
            const double beats = colon == std::string::npos ? 1 : std::stod(word.substr(colon + 1));
            std::istringstream chord(word.substr(0, colon));
            // A rest, "-", adds no note, but the beats below still pass.
            for (std::string name; std::getline(chord, name, '+') && name != "-";)
                voice.notes.push_back({beat * beatTime, beats * beatTime, hertzOf(name)});
            beat += beats;
        }
        // Taken from the beat and not from the notes, so a rest at the end lengthens the sound.
        score.length = std::max(score.length, beat * beatTime);
    }

    double beatsPerMinute_ = 60;
    double beatsPerBar_ = 4;
    Voice* latest_ = nullptr;
    std::map<std::string, double> beatsWritten_;
};

} // namespace

Score readScore(std::istream& text, const std::string& fileName) {
    Reader reader;
    int number = 1;
    for (std::string line; std::getline(text, line); ++number) {
        try {
            std::istringstream words(line);
            reader.readLine(words);
        } catch (const std::exception& error) {
            throw std::runtime_error(fileName + ":" + std::to_string(number) + ": " + error.what());
        }
    }
    // The length grows only when beats are written, and perform needs a track that is not empty.
    if (reader.score.length <= 0)
        throw std::runtime_error(fileName + ": no notes");
    return reader.score;
}

} // namespace pellivant::synth

#pragma once
// A sound as it is written down; art/sounds/README.md gives the notation. All times here are in seconds.

#include <istream>
#include <map>
#include <string>
#include <vector>

namespace pellivant::synth {

/// One sine of a voice.
struct Partial {
    double ratio = 1; ///< to the note's frequency
    double level = 1;
    double decay = 1; ///< the time in which it falls to about a third
};

struct Note {
    double start = 0;
    double length = 0;
    double hertz = 0;
};

struct Voice {
    double level = 1;
    double attack = 0.005;
    double release = 0.1; ///< how long a note takes to die after its written end
    double pan = 0;       ///< from -1, left, to 1
    std::vector<Partial> partials;
    std::vector<Note> notes;
};

struct Score {
    double length = 0; ///< to the end of the longest voice
    bool loops = false;
    double peak = -12; ///< in decibels below full scale
    double echoLevel = 0;
    double echoTime = 1; ///< in which the echo falls by 60 decibels
    std::map<std::string, Voice> voices;
};

/// A mistake throws, with `fileName` and the line.
Score readScore(std::istream& text, const std::string& fileName);

} // namespace pellivant::synth

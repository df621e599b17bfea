#pragma once

#include "framework/prop.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace pellivant {

/// The frame that a dial has to show, or in braces the frames that it may.
struct Faces {
    Faces(int frame) : frames{frame} {} // NOLINT(*-explicit-*)
    Faces(std::initializer_list<int> any) : frames(any) {}

    std::vector<int> frames;
};

/// A lock of dials, each of which shows its next face at a tap. It opens on the tap after which all show their answer,
/// if the gate holds then. The dials start anew whenever the clip is shown.
struct Dials {
    std::vector<Faces> answer;
    Condition gate;
    FlagRef solved;
    Opening opening;
    std::string prefix = "d"; ///< the dials are d1, d2, ...
    std::string buttons;      ///< the prefix of buttons that turn them, if they take no taps themselves
    int firstFace = 1;        ///< what a dial that wraps shows after its last face
    bool liveInRoom = false;  ///< the room copy's dials turn too, and there the gate does not count
    Action then;              ///< at the solving tap

    void operator()(Prop& prop) const;
};

} // namespace pellivant

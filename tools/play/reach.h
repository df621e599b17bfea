#pragma once
// Where a finger must land to press something.

#include "play/handset.h"
#include "play/target.h"

#include <optional>
#include <string>
#include <vector>

namespace pellivant::inline scripting {

struct Reach {
    Clip* clip;
    Point at; ///< a pixel of the screen on which a press reaches the clip or something in it
};

enum class Search {
    thorough, ///< finds a sliver one unit wide
    quick,    ///< may miss what is mostly covered
};

/// Of the matches that can be pressed: the topmost with a pointer handler, or else the topmost.
std::optional<Reach> reach(const Handset& handset, const Target& target);
/// Why `reach` finds nothing.
std::string whyOutOfReach(const Handset& handset, const Target& target);
/// Whether the target has a pointer handler and can be pressed.
bool isArmed(const Handset& handset, const Target& target);
/// All that has a pointer handler and can be pressed, topmost first.
std::vector<Reach> armedTargets(const Handset& handset, Search search);
/// How a script would name it: from its level or the shell down, or by its point if it has no name.
std::string nameOf(const Handset& handset, const Reach& reach);

} // namespace pellivant::inline scripting

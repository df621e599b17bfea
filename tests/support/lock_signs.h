#pragma once
// Kept apart from the scripting headers, whose names would clash with the framework's.

#include <string>
#include <vector>

namespace pellivant {

class LevelContract;

/// How a gated lock on the screen looks now.
struct LockSign {
    std::string lock; ///< the lock clip's name
    bool seen;        ///< its gate holds
    bool declared;    ///< its art declares a sign
    int frame;        ///< what its sign shows; 0 if it has none
};

/// The gated locks of a running level that are on the screen; none if it is not a level of the framework.
std::vector<LockSign> lockSigns(const LevelContract* level);

} // namespace pellivant

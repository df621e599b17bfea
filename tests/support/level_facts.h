#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace pellivant::inline scripting {

/// A counted item, by its keys in the save record.
struct CountedFacts {
    int id;
    std::string counter;
    std::vector<std::string> taken;  ///< a marker for each piece
    std::vector<std::string> placed; ///< a flag for each slot
    std::string spent;               ///< a flag, if any, that takes it out of the strip whatever its count
};

/// The keys from 1 to `count`: series("shape#_hit", 2) is shape1_hit and shape2_hit.
inline std::vector<std::string> series(const std::string& pattern, int count) {
    std::vector<std::string> keys;
    for (int number = 1; number <= count; ++number)
        keys.push_back(std::string(pattern).replace(pattern.find('#'), 1, std::to_string(number)));
    return keys;
}

/// What the shared tests must be told about a level.
struct LevelFacts {
    int number;
    int slot;
    std::string store;
    std::size_t keys;
    std::vector<CountedFacts> counted;
    /// The level ignores a release during its re-arm delay, so that only the next one ends the drag.
    bool ignoresHastyReleases = false;
    /// Targets, as a script names them, that may be smaller than 44 x 44.
    std::vector<std::string> smallTargets;
    /// Items that can come or go by other flags than in the walkthrough, so that random play cannot account for them.
    std::vector<int> untrackedItems;
    /// Close-ups, by label, whose lock is gated only by what is placed in it, which shows for itself.
    std::vector<std::string> itemGatedLocks;
};

std::ostream& operator<<(std::ostream& stream, const LevelFacts& facts);

} // namespace pellivant::inline scripting

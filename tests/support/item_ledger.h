#pragma once

#include "support/level_facts.h"
#include "support/playthrough.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace pellivant::inline scripting {

/// Knows when an item must be in the strip, without knowing the level's rules.
///
/// It watches the walkthrough and notes which flags are set as each item comes and as it goes. In any other game, an
/// item whose coming is on record and whose going is not must be held. Since that is a test of the record alone, it
/// also catches a save that was made between the two halves of a change.
class ItemLedger {
public:
    ItemLedger(const LevelFacts& facts, const Walkthrough& walkthrough);

    /// These throw `PlayFailure`. The records are of a game at rest, with the examine panel closed.
    void checkNoneLost(const Json& record) const;
    void checkNoneCameBack(const Json& earlier, const Json& record) const;

private:
    /// One stay of an item in the strip. The evidence is an object of keys and the values that they took.
    struct Stay {
        int id;
        Json came;
        Json went;
    };

    std::vector<Stay> stays_;
};

/// No id is held twice; of a counted item, taken = carried + placed, and it is held exactly while some are carried.
void checkCounts(const LevelFacts& facts, const Json& record);

} // namespace pellivant::inline scripting

#pragma once
// The tests that every level must pass. A level joins them with, in tests/levels/levelN/:
//
//     PELLIVANT_TEST_LEVEL(.number = 8, .slot = 7, .store = "pellivant8", .keys = 144,
//                          .counted = {{6, "WheelCount", series("wheel#", 2), series("wheel#_hit", 2)}});
//
// For a longer or different random play, set PELLIVANT_RANDOM_EVENTS (for each level) and PELLIVANT_RANDOM_SEED.

#include "support/level_facts.h"
#include "support/playing.h"

namespace pellivant::inline scripting {

class EveryLevel : public Playing, public testing::WithParamInterface<LevelFacts> {
protected:
    const LevelFacts& facts = GetParam();
    const Walkthrough walkthrough = walkthroughOf(facts.number);
};

} // namespace pellivant::inline scripting

#define PELLIVANT_TEST_LEVEL(...) INSTANTIATE_TEST_SUITE_P(, EveryLevel, testing::Values(LevelFacts{__VA_ARGS__}))

/*
 * Reports, for each gated lock that a level lists, whether its gate holds and which frame its sign
 * shows.
 */
#include "support/lock_signs.h"

#include "framework/level.h"

namespace pellivant {

std::vector<LockSign> lockSigns(const LevelContract* contract) {
    std::vector<LockSign> signs;
    if (const auto* level = dynamic_cast<const Level*>(contract))
        for (const Level::GatedLock& gated : level->gatedLocks()) {
            const bool declared = gated.lock->declares("sign");
            // When a declared sign is not found, the frame is 0 but `declared` stays true, which
            // tells the two cases apart.
            const Clip* sign = declared ? gated.lock->find("sign") : nullptr;
            signs.push_back({gated.lock->name(), gated.gate.holds(), declared, sign ? sign->frame() : 0});
        }
    return signs;
}

} // namespace pellivant

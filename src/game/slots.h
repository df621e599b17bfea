#pragma once

#include "contract/level_contract.h"

#include <array>

namespace pellivant {

/// The level of each menu slot. Entry 0 is not used.
const std::array<LevelClass, 10>& slotTable();

} // namespace pellivant

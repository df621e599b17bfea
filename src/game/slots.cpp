#include "game/slots.h"

namespace pellivant {

const std::array<LevelClass, 10>& slotTable() {
    static constexpr std::array<LevelClass, 10> table{};
    return table;
}

} // namespace pellivant

/*
 * Maps a menu slot to the function that creates its level.
 */
#include "game/slots.h"

#include "level1/kesset1.h"
#include "level10/kesset10.h"
#include "level2/kesset2.h"
#include "level3/kesset3.h"
#include "level4/kesset4.h"
#include "level5/kesset5.h"
#include "level7/kesset7.h"
#include "level8/kesset8.h"
#include "level9/kesset9.h"

namespace pellivant {

const std::array<LevelClass, 10>& slotTable() {
    // The index is the slot and not the number in the class name: slot 1 creates Kesset4 and slot
    // 6 Kesset7. Entry 0 is null and must not be called.
    static constexpr std::array<LevelClass, 10> table{
        nullptr,
        Level::create<level4::Kesset4>,   // 1
        Level::create<level1::Kesset1>,   // 2
        Level::create<level2::Kesset2>,   // 3
        Level::create<level3::Kesset3>,   // 4
        Level::create<level5::Kesset5>,   // 5
        Level::create<level7::Kesset7>,   // 6
        Level::create<level8::Kesset8>,   // 7
        Level::create<level9::Kesset9>,   // 8
        Level::create<level10::Kesset10>, // 9
    };
    return table;
}

} // namespace pellivant

/*
 * Declares a level that is set up entirely in its constructor, through the private describe
 * methods; its progress is the MyVar7 record given to LevelWith.
 */
#pragma once

#include "framework/level.h"
#include "level7/my_var7.h"

namespace pellivant::level7 {

/// The House by the Sea.
class Kesset7 final : public LevelWith<MyVar7> {
public:
    static constexpr const char* art = "level7";

    explicit Kesset7(const Setting& setting);

private:
    void describeItems();
    void describePages();
    void describeRooms();
    void describeLids();
    void describeLocks();
    void describePuzzles();
    void describeDoors();
};

} // namespace pellivant::level7

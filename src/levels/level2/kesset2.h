#pragma once

#include "framework/level.h"
#include "level2/my_var2.h"

namespace pellivant::level2 {

/// The Inventor's Attic.
class Kesset2 final : public LevelWith<MyVar2> {
public:
    static constexpr const char* art = "level2";

    explicit Kesset2(const Setting& setting);

private:
    void describeItems();
    void describeRooms();
    void describeContainers();
    void describeMachines();
    void describeLocks();
    void describePages();
    void describeExit();

    /// The socket that takes the next star or round, and the label on which its box then rests.
    Mechanism socket(ItemId item, Flag& filled, const char* zone, const char* restsOn);
};

} // namespace pellivant::level2

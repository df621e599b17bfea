/*
 * Sets a level up as data: the constructor runs the describe steps once, in the order declared.
 */
#pragma once

#include "framework/level.h"
#include "level8/my_var8.h"

namespace pellivant::level8 {

/// The Lamplit Study.
class Kesset8 final : public LevelWith<MyVar8> {
public:
    static constexpr const char* art = "level8";

    explicit Kesset8(const Setting& setting);

private:
    // Has to run first, since containers and pages look items up in the inventory.
    void describeItems();
    void describeRooms();
    void describeLocks();
    void describeContainers();
    void describePages();
};

} // namespace pellivant::level8

/*
 * Declares the fourth level over the MyVar4 record and divides its description into private steps
 * for items, rooms, locks, containers and pages.
 */
#pragma once

#include "framework/level.h"
#include "level4/my_var4.h"

namespace pellivant::level4 {

/// The Sunlit Flat.
class Kesset4 final : public LevelWith<MyVar4> {
public:
    static constexpr const char* art = "level4";

    explicit Kesset4(const Setting& setting);

private:
    void describeItems();
    void describeRooms();
    void describeLocks();
    void describeContainers();
    void describePages();
};

} // namespace pellivant::level4

/*
 * Declares the level that keeps its progress in a MyVar3 and splits its set-up into private
 * describe steps for items, rooms, locks, containers, machines and pages.
 */
#pragma once

#include "framework/level.h"
#include "level3/my_var3.h"

namespace pellivant::level3 {

/// The Photographer's Apartment.
class Kesset3 final : public LevelWith<MyVar3> {
public:
    static constexpr const char* art = "level3";

    explicit Kesset3(const Setting& setting);

private:
    void describeItems();
    void describeRooms();
    void describeLocks();
    void describeContainers();
    void describeMachines();
    void describePages();
    void giveLensesBack();
};

} // namespace pellivant::level3

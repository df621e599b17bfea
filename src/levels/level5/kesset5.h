/*
 * Declares the fifth level over the MyVar5 record and divides its description into private steps,
 * which the constructor runs with the items first.
 */
#pragma once

#include "framework/level.h"
#include "level5/my_var5.h"

namespace pellivant::level5 {

/// The Sunset Ranch.
class Kesset5 final : public LevelWith<MyVar5> {
public:
    static constexpr const char* art = "level5";

    explicit Kesset5(const Setting& setting);

private:
    void describeItems();
    void describeRooms();
    void describeContainers();
    void describeTargets();
    void describeDialBoxes();
    void describePuzzles();
};

} // namespace pellivant::level5

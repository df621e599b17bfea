#pragma once

#include "framework/level.h"
#include "level1/collection.h"
#include "level1/my_var1.h"

namespace pellivant::level1 {

/// The Morning Cottage.
class Kesset1 final : public LevelWith<MyVar1> {
public:
    static constexpr const char* art = "level1";

    explicit Kesset1(const Setting& setting);

private:
    void describeItems();
    void describeRooms();
    void describePickUps();
    void describeLocks();
    void describeContainers();
    void describePages();
    void describeExit();

    /// Puts each container item into the strip once its first part has been placed.
    void PannelCheckFun();
    void showRemote(Clip& icon) const;
    void showDrink(Clip& icon) const;

    Collection coins_;
    Collection jars_;
};

} // namespace pellivant::level1

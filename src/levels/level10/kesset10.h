/*
 * The constructor runs the describing methods once; the remaining methods serve the fruit dish,
 * whose contents are read from the flags whenever needed.
 */
#pragma once

#include "framework/level.h"
#include "framework/mechanisms.h"
#include "level10/my_var10.h"

namespace pellivant::level10 {

/// The Garden Salon.
class Kesset10 final : public LevelWith<MyVar10> {
public:
    static constexpr const char* art = "level10";

    explicit Kesset10(const Setting& setting);

private:
    void describeItems();
    void describeRooms();
    void describeFinds();
    void describeLocks();
    void describeTargets();
    void describePages();

    Condition anyFruitPlaced() const;
    // Built anew at each call, for the page and the icon alike.
    std::vector<Socket> fruitPlaces() const;
    void showPlacedFruit(Clip& dishIcon) const;
    void collectDish();
    void coverFullDish();
};

} // namespace pellivant::level10

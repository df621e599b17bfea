/*
 * Declares the level that kesset9.cpp describes through five private functions, called from the
 * constructor with the items first because later ones read them.
 */
#pragma once

#include "framework/level.h"
#include "level9/my_var9.h"

namespace pellivant::level9 {

/// The Snowbound Lodge.
class Kesset9 final : public LevelWith<MyVar9> {
public:
    static constexpr const char* art = "level9";

    explicit Kesset9(const Setting& setting);

private:
    void describeItems();
    void describeRooms();
    void describeFurniture();
    void describeCloseUps();
    void describePages();
};

} // namespace pellivant::level9

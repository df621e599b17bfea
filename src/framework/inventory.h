#pragma once

#include "framework/item.h"
#include "framework/strip.h"
#include "framework/style.h"

#include <vector>

namespace pellivant {

class Level;

/// What the player holds, and how things come and go.
class Inventory {
public:
    explicit Inventory(Level& level) : strip(level), level_(level) {}

    Strip strip;
    std::vector<Item> items;
    std::vector<ItemId> array; ///< the items held, newest first
    /// Runs after a count has been shown for a pick-up or a new visit, but not for a drag.
    std::function<void(const Item&)> onCountShown;

    const Item& item(ItemId id) const;
    bool holds(ItemId id) const;

    /// Picks an item up, or one piece of a counted item. Its flag is the caller's to set.
    void pickUp(ItemId id);
    /// Puts the item first in the strip, after a flight from the pointer.
    void subtakeInv(ItemId id);
    /// The same without the flight.
    void subtakeInv1(ItemId id);
    void remove(ItemId id);
    /// Removes every held item whose `gone` holds.
    void removeSpent();

    void showCount(const Item& item);
    void refreshLooks();
    /// The flying icon `called`, made ready: on the pointer, at rest and showing the item.
    Clip& flyingIcon(ItemId id);

    /// Lays the strip out at the start of a visit.
    void setUp();
    /// Takes a saved list of items, and makes it and the counts agree with the flags.
    void load(const Json& saved);

private:
    void fly(ItemId id, const Style::Flight& flight);
    void forloop2();
    void showCounts();
    bool mustHold(const Item& item) const;

    Level& level_;
};

} // namespace pellivant

#pragma once

#include "framework/item.h"

#include <vector>

namespace pellivant {

class Level;

/// The inventory strip `pannals`: where the icons stand, and how it scrolls.
class Strip {
public:
    explicit Strip(Level& level) : level_(level) {}

    Clip& clip() const;
    Clip& icon(ItemId id) const;
    /// Wires the scroll buttons.
    void arr_Fun();
    /// Puts the icons on the slots in this order, and scrolls back if that leaves the window past the last of them.
    void funloop(const std::vector<ItemId>& held);
    void scrollToHead();

private:
    void scroll(int steps);
    int page() const;
    void showPage(int page);
    void lightButtons();

    Level& level_;
    int lastPage_ = 0; ///< the last on which an item stands
};

} // namespace pellivant

#pragma once

#include "framework/item.h"

namespace pellivant {

class Level;

/// The examine panel `panel`, with a page on each frame but the first.
class Panel {
public:
    explicit Panel(Level& level) : level_(level) {}

    /// Runs when the close button is pressed, while the page still shows.
    Action onClose;

    Clip& clip() const;
    /// Whether a page is open.
    bool DragClip() const;
    /// Opens the item's page, if it has one and the panel is free for it.
    bool examine(const Item& item);
    /// Closes it, as its button does.
    void btncloserfuns();
    void park();

private:
    Level& level_;
};

} // namespace pellivant

/*
 * Shows an item's page by moving the panel in and setting its frame; frame 1 means closed, so
 * parking it there frees it for another item.
 */
#include "framework/panel.h"

#include "framework/level.h"

namespace pellivant {

Clip& Panel::clip() const {
    return level_.clip()["panel"];
}

bool Panel::DragClip() const {
    const Clip* panel = level_.clip().find("panel");
    return panel && panel->frame() != 1;
}

bool Panel::examine(const Item& item) {
    // The page already open may be asked for again, which puts the panel back in its place, unless
    // the item was dragged over it.
    const bool free = !DragClip() || (clip().frame() == item.page && !item.draggedOverPage);
    if (item.page == 0 || !free || !item.examinedWhen.holds())
        return false;
    clip().moveTo(item.panelAt.value_or(level_.style.panelAt));
    clip().show(item.page);
    clip()["btn"].arm(Event::press, [this] { btncloserfuns(); });
    return true;
}

void Panel::btncloserfuns() {
    if (onClose)
        onClose();
    level_.inventory.refreshLooks();
    park();
}

void Panel::park() {
    clip().moveTo({parkedRight, 230});
    clip().show(1);
}

} // namespace pellivant

#pragma once

#include "framework/condition.h"
#include "platform/clip.h"

#include <optional>
#include <string>
#include <vector>

namespace pellivant {

/// The N of an item's icon `md<N>`, and its frame of the flying icon `called`.
using ItemId = int;

/// One row of a level's table of items.
struct Item {
    ItemId id = 0;
    FlagRef taken; ///< set when it is picked up; a counted item has `pieces` instead
    /// It has served: it leaves the strip as soon as a mechanism makes this hold. A loaded game holds exactly the items
    /// that are taken and not gone. Without it, only the level's own code and the saved list say whether it is held.
    std::optional<Condition> gone;

    // An item of several pieces that share one icon
    Count* count = nullptr;      ///< the pieces held, less one that is being dragged
    std::vector<FlagRef> pieces; ///< set as they are picked up
    std::vector<FlagRef> slots;  ///< set as they are placed

    // An item that a press examines
    int page = 0;                 ///< its frame of the panel
    Condition examinedWhen;       ///< otherwise a press drags it, as it does while another item's page is open
    bool draggedOverPage = false; ///< a press drags it while its own page is open, too
    std::optional<Point> panelAt; ///< in place of the style's

    Role look;       ///< brings its icon up to date: at a visit, when the panel closes, whenever the record changes
    Role flyingLook; ///< likewise for the flying icon, whenever that shows this item
};

/// The look of a paper whose icon, or a child of it, shows frame 2 once the paper has been read.
inline Role turnsOver(const Flag& read, const std::string& child = {}) {
    return [&read, child](Clip& icon) { (child.empty() ? icon : icon[child]).show(read ? 2 : 1); };
}

/// The look of an item that changes twice on its page: the icon, or a child of it, shows frame 2 once `first` is set,
/// frame 3 once `then` is.
inline Role changesTwice(const Flag& first, const Flag& then, const std::string& child = {}) {
    return [&first, &then, child](Clip& icon) { (child.empty() ? icon : icon[child]).show(then ? 3 : first ? 2 : 1); };
}

/// "md" and 5 make "md5".
inline std::string numbered(std::string_view stem, std::size_t number) {
    return std::string(stem) + std::to_string(number);
}

} // namespace pellivant

/*
 * Keeps a set of items as flags, one to a place, and draws page, icon and note from those flags. A
 * drop sets its flag first and then redraws the whole page, so the pictures follow from the flags
 * alone.
 */
#include "level1/collection.h"

#include "framework/level.h"

namespace pellivant::level1 {

Condition Collection::begun() const {
    return [placed = placed] { return std::ranges::any_of(placed, &FlagRef::isSet); };
}

Condition Collection::complete() const {
    return [placed = placed] { return std::ranges::all_of(placed, &FlagRef::isSet); };
}

void Collection::showOnIcon(Clip& icon) const {
    for (std::size_t i = 0; i < placed.size(); ++i)
        icon[numbered(onIcon, i + 1)].setVisible(placed[i].isSet());
}

void Collection::showOnPage(Clip& page) const {
    if (Clip* asking = note.empty() ? nullptr : page.find(note)) {
        asking->setVisible(!complete().holds());
        if (noteCounts)
            showOnIcon(*asking);
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        Clip& place = page[numbered(onPage, i + 1)];
        if (look == Look::appears)
            place.setVisible(placed[i].isSet());
        else
            place.show(placed[i].isSet() ? 2 : 1);
    }
}

void Collection::operator()(Prop& prop) const {
    Clip& page = prop.level.panel.clip();
    showOnPage(page);
    // Item numbers run on from firstItem in the order of placed, so firstItem 21 with four flags
    // takes items 21 to 24; the ids of a set have to stay together.
    ItemId item = firstItem;
    for (const FlagRef flag : placed) {
        const auto place = [set = *this, &page, flag] {
            flag.set();
            set.showOnPage(page);
        };
        prop.level.hand.accept(prop.clip, {.item = item++, .zone = "", .effect = place, .rearm = rearmAfterGathering});
    }
}

} // namespace pellivant::level1

#include "framework/strip.h"

#include "framework/level.h"

namespace pellivant {
namespace {

constexpr int slotsPerPage = 4;

} // namespace

Clip& Strip::clip() const {
    return level_.clip()["pannals"];
}

Clip& Strip::icon(ItemId id) const {
    return clip()["content"][numbered("md", id)];
}

void Strip::arr_Fun() {
    // The buttons are named after the way that the slots move: up brings later items into view.
    clip()["Up_Arr"].arm(Event::press, [this] {
        if (clip()["content"].position().y > level_.style.scroll.end)
            scroll(1);
    });
    clip()["Down_Arr"].arm(Event::click, [this] {
        if (page() > 0)
            scroll(-1);
    });
}

void Strip::funloop(const std::vector<ItemId>& held) {
    for (std::size_t slot = 0; slot < held.size(); ++slot) {
        // Only a damaged record can hold more items than there are slots.
        if (const Clip* marker = clip()["content"].find(numbered("nn", slot)))
            icon(held[slot]).moveTo(marker->position());
    }
    lastPage_ = std::max(0, static_cast<int>(held.size()) - 1) / slotsPerPage;
    if (page() > lastPage_)
        showPage(lastPage_);
    lightButtons();
}

void Strip::scrollToHead() {
    showPage(0);
    lightButtons();
}

void Strip::scroll(int steps) {
    const int destination = page() + steps;
    Clip& content = clip()["content"];
    level_.DisabledFunc(content);
    content.tween({.seconds = 0.5, .by = Point{0, -steps * level_.style.scroll.step}}, [this, destination] {
        showPage(destination);
        lightButtons();
    });
}

int Strip::page() const {
    const Style::Scroll& scroll = level_.style.scroll;
    return static_cast<int>(std::lround((scroll.head - clip()["content"].position().y) / scroll.step));
}

void Strip::showPage(int page) {
    Clip& content = clip()["content"];
    content.stopTweens();
    content.moveTo({content.position().x, level_.style.scroll.head - page * level_.style.scroll.step});
    level_.EnabledFunc(content);
}

// A button that will move the strip looks live: bright where held items lie that way, a plain rim where only empty
// slots do, so that a page of empty slots never comes as a surprise. One that will not move is dim.
void Strip::lightButtons() {
    enum Look { goesNowhere = 1, toItems, toEmptySlots };
    const bool upMoves = clip()["content"].position().y > level_.style.scroll.end;
    clip()["Up_Arr"].show(!upMoves ? goesNowhere : page() < lastPage_ ? toItems : toEmptySlots);
    clip()["Down_Arr"].show(page() > 0 ? toItems : goesNowhere);
}

} // namespace pellivant

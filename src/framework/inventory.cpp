/*
 * Keeps the list of held items in step with the icons of the strip and with the counts. A pick-up
 * enters the list at once, while the strip is laid out anew when the flying icon `called` has
 * landed in `forloop2`. Loading corrects the saved list by the flags and touches no icon; `setUp`
 * then shows the result.
 */
#include "framework/inventory.h"

#include "framework/level.h"

#include <nlohmann/json.hpp>

namespace pellivant {
namespace {

constexpr Point headOfStrip{40, 110};

int countSet(const std::vector<FlagRef>& flags) {
    return static_cast<int>(std::ranges::count_if(flags, &FlagRef::isSet));
}

bool isGone(const Item& item) {
    return item.gone && item.gone->holds();
}

} // namespace

const Item& Inventory::item(ItemId id) const {
    const auto found = std::ranges::find(items, id, &Item::id);
    if (found == items.end())
        throw std::logic_error("the level has no item " + std::to_string(id));
    return *found;
}

bool Inventory::holds(ItemId id) const {
    return std::ranges::find(array, id) != array.end();
}

void Inventory::pickUp(ItemId id) {
    // A dragged piece goes back into its count before anything is added.
    level_.hand.giveUp();
    removeSpent();
    const Item& picked = item(id);
    if (picked.count)
        picked.count->add(1);
    if (holds(id)) {
        // The new number is written at the landing.
        fly(id, level_.style.furtherPiece);
    } else {
        showCounts();
        subtakeInv(id);
    }
}

void Inventory::subtakeInv(ItemId id) {
    level_.playSound("object");
    // An item already held moves to the front: 7 taken with 4, 2, 7 held gives 7, 4, 2.
    std::erase(array, id);
    array.insert(array.begin(), id);
    strip.scrollToHead();
    fly(id, level_.style.pickUp);
}

void Inventory::subtakeInv1(ItemId id) {
    level_.playSound("object");
    std::erase(array, id);
    array.insert(array.begin(), id);
    strip.scrollToHead();
    strip.icon(id).setVisible(true);
    strip.funloop(array);
}

Clip& Inventory::flyingIcon(ItemId id) {
    Clip& called = level_.clip()["called"];
    // An earlier flight must not go on moving the shared clip.
    called.stopTweens();
    called.show(id);
    called.setScale(1);
    called.setAlpha(1);
    called.moveTo(level_.clip().pointer());
    if (const Role& look = item(id).flyingLook)
        look(called);
    return called;
}

void Inventory::fly(ItemId id, const Style::Flight& flight) {
    level_.hand.giveUp();
    strip.icon(id).setVisible(true);
    Clip& called = flyingIcon(id);
    level_.DisabledFunc(called);
    // The steps are built from the last one back, as each takes the next along; `flight` is copied
    // because they outlive this call.
    const auto zoomfun2 = [this, &called, flight] {
        if (flight.fallSeconds == 0)
            forloop2();
        else
            called.tween({.seconds = flight.fallSeconds, .to = headOfStrip, .ease = Tween::Ease::sineIn},
                         [this] { forloop2(); });
    };
    const auto zoomfun1 = [&called, flight, zoomfun2] {
        called.tween({.seconds = flight.shrinkSeconds, .scale = 1}, zoomfun2);
    };
    called.tween({.seconds = flight.growSeconds, .to = flight.showAt, .scale = flight.scale}, zoomfun1);
}

/// The end of a flight.
void Inventory::forloop2() {
    Clip& called = level_.clip()["called"];
    called.setX(parkedLeft);
    level_.EnabledFunc(called);
    showCounts();
    strip.funloop(array);
}

void Inventory::remove(ItemId id) {
    if (!holds(id))
        return;
    level_.hand.letGoOf(id);
    std::erase(array, id);
    strip.icon(id).setX(parkedRight);
    strip.funloop(array);
}

void Inventory::removeSpent() {
    // Goes through the table and not `array`, from which `remove` erases.
    for (const Item& each : items)
        if (isGone(each))
            remove(each.id);
}

void Inventory::showCount(const Item& item) {
    Clip& text = strip.icon(item.id)[level_.style.countText];
    text.setVisible(true);
    text.setText(std::to_string(*item.count));
}

void Inventory::showCounts() {
    for (const Item& each : items) {
        if (!each.count)
            continue;
        showCount(each);
        if (onCountShown)
            onCountShown(each);
    }
}

void Inventory::refreshLooks() {
    for (const Item& each : items)
        if (each.look)
            each.look(strip.icon(each.id));
}

void Inventory::setUp() {
    strip.arr_Fun();
    strip.funloop(array);
    refreshLooks();
    showCounts();
}

bool Inventory::mustHold(const Item& item) const {
    if (item.count)
        return *item.count > 0 && !isGone(item);
    if (item.taken.exists() && !item.taken.isSet())
        return false;
    // Without `gone`, the list as loaded so far decides.
    return item.gone ? !isGone(item) : holds(item.id);
}

void Inventory::load(const Json& saved) {
    array.clear();
    for (const Json& entry : saved.is_array() ? saved : Json::array()) {
        // An entry that yields no id of the table is dropped, and so is a repeat: with items 1 to
        // 5, the list 3, 9, 3 becomes 3.
        const ItemId id = believedNumber(entry, 1, std::numeric_limits<ItemId>::max(), 0);
        if (std::ranges::count(items, id, &Item::id) != 0 && !holds(id))
            array.push_back(id);
    }
    for (const Item& each : items) {
        // The count comes first, since `mustHold` reads it. Three pieces taken and one placed make
        // 2; with more slots set than pieces it stays at 0.
        if (each.count)
            each.count->set(std::max(0, countSet(each.pieces) - countSet(each.slots)));
        // The flags win over the saved list. Missing items go to the front one by one, so the
        // later row of the table ends up first.
        if (!mustHold(each))
            std::erase(array, each.id);
        else if (!holds(each.id))
            array.insert(array.begin(), each.id);
    }
}

} // namespace pellivant

/*
 * Takes one item at a time from a press on its icon to a drop, with the single clip `called` as
 * the flying icon. A press starts the drag, each frame checks the bounds, and the release tries
 * the targets in order: a hit uses the item up or lends it, a miss sends it back to the strip.
 * `ans` says which item this concerns, and `state_` how far it has come.
 */
#include "framework/hand.h"

#include "framework/level.h"

namespace pellivant {
namespace {

constexpr Milliseconds rearmAfterMiss = 100;

bool isWithin(const Clip& clip, const Clip& ancestor) {
    return &clip == &ancestor || (clip.parent() && isWithin(*clip.parent(), ancestor));
}

} // namespace

Clip& Hand::called() const {
    return level_.clip()["called"];
}

// An uncounted item gives null. The id is looked up only during a drag, since `ans` may be 0 and
// an unknown id throws.
const Item* Hand::draggedPiece() const {
    return state_ == State::dragging && level_.inventory.item(ans).count ? &level_.inventory.item(ans) : nullptr;
}

void Hand::accept(Clip& target, DropRule rule) {
    targets_.push_back({target, std::move(rule)});
}

void Hand::forgetDiscardedTargets() {
    std::erase_if(targets_, [](const Target& target) { return !target.clip; });
    if (state_ == State::lent && !borrower_ && level_.clip().find("called"))
        giveBack();
}

void Hand::inventrys() {
    called().setInput(Input::off);
    for (const Item& item : level_.inventory.items)
        level_.inventory.strip.icon(item.id).arm(Event::press, [this, id = item.id] { pannalscontentclicks(id); });
}

void Hand::disarmIcons() {
    giveUp();
    for (const Item& item : level_.inventory.items)
        level_.inventory.strip.icon(item.id).disarm();
}

void Hand::reset() {
    state_ = State::empty;
    abcdefgh = false;
    ans = 0;
}

/// A press on an icon examines its item or starts to drag it.
void Hand::pannalscontentclicks(ItemId id) {
    if (level_.style.iconPressSounds)
        level_.playSound("Button");
    if (coomonboo())
        return;
    giveUp(); // the previous item may still be flying back
    // Set only now, because giving up puts back the icon of the old `ans`.
    ans = id;
    pressedAt = level_.clip().pointer();
    const Item& item = level_.inventory.item(id);
    if (level_.panel.examine(item))
        return;

    state_ = State::dragging;
    if (item.count) {
        item.count->add(-1);
        level_.inventory.showCount(item);
    }
    // Taking one of two pieces leaves 1 and the icon stays; the last piece, or an item without a
    // count, hides it.
    level_.inventory.strip.icon(id).setVisible(item.count && *item.count > 0);
    Clip& flying = level_.inventory.flyingIcon(id);
    flying.startDrag(true);
    flying.hidePointer(level_.style.dragHidesPointer);
    flying.on(Event::frame, [this] { hit_move(); });
    flying.on(Event::releaseAnywhere, [this] { hitfunscheck(); });
}

/// Gives the drag up when the pointer leaves the bounds.
void Hand::hit_move() {
    const Clip& level = level_.clip();
    const Point at = level.pointer();
    const Point corner = level["v2"].position();
    // `v1` gives the left edge, `v2` the right and the top, `v3` the bottom; a pointer exactly on
    // an edge is still inside.
    if (at.x < level["v1"].position().x || at.x > corner.x || at.y < corner.y || at.y > level["v3"].position().y)
        miss();
}

/// The release.
void Hand::hitfunscheck() {
    const Style::HastyDrop treatment = abcdefgh ? level_.style.hastyDrop : Style::HastyDrop::counts;
    // The drag goes on with its handlers in place, so a later release is judged afresh.
    if (treatment == Style::HastyDrop::isIgnored)
        return;
    const auto target = std::ranges::find_if(targets_, [this](const Target& each) { return matches(each); });
    if (target == targets_.end() || treatment == Style::HastyDrop::misses)
        miss();
    else
        apply(Target(*target)); // a copy, since the effect may add and discard targets
}

bool Hand::matches(const Target& target) const {
    const DropRule& rule = target.rule;
    if (!target.clip || rule.item != ans || !rule.when.holds())
        return false;
    if (level_.panel.DragClip() && !rule.evenUnderPanel && !isWithin(*target.clip, level_.panel.clip()))
        return false;
    const std::string zone = rule.zone.value_or(level_.style.dropZone);
    return called().boundsOverlap(zone.empty() ? *target.clip : (*target.clip)[zone]);
}

void Hand::apply(const Target& target) {
    HitFun_RemFun();
    called().setAlpha(0);
    const Item& item = level_.inventory.item(ans);
    if (target.rule.lends) {
        state_ = State::lent;
        borrower_ = target.clip;
    } else if (item.count) {
        state_ = State::empty;
        showobjects();
        if (*item.count == 0)
            level_.inventory.remove(ans);
    } else {
        coomonremo();
    }
    rearmAfter(target.rule.rearm.value_or(level_.style.rearmAfterHit));
    // Last, with the state settled, so that the effect may give a lent item back or pick up
    // another.
    target.rule.effect();
}

void Hand::miss() {
    // Asked before the state changes to returning, or the piece taken off at the press would be
    // lost.
    if (const Item* item = draggedPiece()) {
        item->count->add(1);
        level_.inventory.showCount(*item);
    }
    HitFun_RemFun();
    allhidefun();
    rearmAfter(rearmAfterMiss);
}

/// Takes the flying icon off the pointer.
void Hand::HitFun_RemFun() {
    called().off(Event::frame);
    called().off(Event::releaseAnywhere);
    called().stopDrag();
    called().hidePointer(false);
}

/// The dragged item is used up.
void Hand::coomonremo() {
    if (level_.style.usingUpSounds)
        level_.playSound("Button");
    // Before the removal, which calls `letGoOf`: a state still at dragging would be treated as a
    // miss.
    state_ = State::empty;
    called().setX(parkedRight);
    level_.inventory.remove(ans);
}

/// The flight back to the strip.
void Hand::allhidefun() {
    // Returning does not block presses; the next one cuts the flight short through `giveUp`.
    state_ = State::returning;
    called().tween({.seconds = 0.1, .to = pressedAt, .ease = Tween::Ease::sineIn}, [this] { showobjects(); });
}

/// The item is back in its slot.
void Hand::showobjects() {
    state_ = State::empty;
    called().stopTweens();
    called().setX(parkedRight);
    level_.inventory.strip.icon(ans).setVisible(true);
}

void Hand::giveBack() {
    if (state_ == State::lent)
        allhidefun();
    // If the lent item is spent, its removal ends the flight just begun.
    level_.inventory.removeSpent();
}

void Hand::giveUp() {
    if (state_ == State::dragging)
        miss();
    // A miss has just left the state at returning, so a drag passes here too and its flight ends
    // at once.
    if (state_ != State::empty)
        showobjects();
}

void Hand::letGoOf(ItemId id) {
    if (ans == id)
        giveUp();
}

void Hand::rearmAfter(Milliseconds delay) {
    abcdefgh = true;
    // Only the latest delay counts: misses at 0 and 60 ms re-arm at 160, not at 100.
    called().stage().clear(cleartimer);
    cleartimer = called().after(delay, [this] { boolabcdstru(); });
}

/// The re-arm. It leaves a newer drag alone.
void Hand::boolabcdstru() {
    abcdefgh = false;
    if (onRearm)
        onRearm();
}

} // namespace pellivant

/*
 * Registers the callbacks of four door mechanisms on a prop; play then runs through taps, drops
 * and the frames that the clip reaches. Progress is kept in flags, and the callbacks capture
 * little more than frame numbers and references. Swallows and Views read prop.rest() before they
 * move the rest on themselves, an order that must be kept.
 */
#include "level7/doors.h"

#include "framework/level.h"
#include "framework/mechanisms.h"

namespace pellivant::level7 {

void TwoLids::operator()(Prop& prop) const {
    const Condition bothOpen{first, second};
    // A door that is found open has further to go than frame 2, and gets there by itself.
    const Mechanism callfun = [&door = prop.clip, bothOpen, foundOpen = bothOpen.holds()](Prop& lid) {
        lid.at(lid.rest(), [&door, bothOpen, foundOpen] {
            if (bothOpen.holds() && !foundOpen)
                door.show(2);
        });
    };
    prop.cast("lid1", {Lid{first}, callfun});
    prop.cast("lid2", {Lid{second, {}, "click1"}, callfun});
    prop.restsOn(2, bothOpen);
}

void Swallows::operator()(Prop& prop) const {
    Level& level = prop.level;
    // The callbacks below hold this list by reference, so the inventory must keep it in place
    // while they can run.
    const std::vector<FlagRef>& slots = level.inventory.item(item).slots;
    const Condition allIn = [&slots] { return std::ranges::all_of(slots, &FlagRef::isSet); };
    const Action completeSet = [allIn, full = full] {
        if (allIn.holds())
            full.set();
    };
    completeSet(); // a game may have been saved before the flag caught up

    prop.always([&clip = prop.clip, &slots, seats = seats] {
        for (std::size_t n = 1; n <= slots.size(); ++n)
            if (Clip* seat = seats.empty() ? nullptr : clip.find(numbered(seats, n)))
                seat->show(slots[n - 1].isSet() ? 2 : 1);
    });
    // Refuses a piece while the clip is away from its resting frame, as when the one before is
    // still going in.
    const Condition waiting = [&clip = prop.clip, rest = prop.rest()] { return clip.shows(rest); };
    for (std::size_t n = 1; n <= slots.size(); ++n) {
        const std::string label = numbered(prefix, n);
        // With four slots and the prefix b, b1 to b3 are interludes and b4 runs on to the frame
        // `to`.
        if (n < slots.size())
            prop.interlude(prefix, n);
        else
            prop.playsLocked(label, prop.clip.numberOf(to) - 1, to);
        const auto swallow = [&level, &clip = prop.clip, slot = slots[n - 1], label, completeSet] {
            slot.set();
            clip.play(label);
            const Milliseconds delay = level.style.fullSocketsOpenAfter;
            clip.after(delay, [&level, &clip] { level.EnabledFunc(clip); });
            level.inventory.strip.clip().after(delay, completeSet);
        };
        if (prop.live())
            level.hand.accept(
                prop.clip,
                {.item = item, .when = {waiting, isNot(slots[n - 1])}, .effect = swallow, .evenUnderPanel = true});
    }
    prop.restsOn(to, allIn);
}

void Views::operator()(Prop& prop) const {
    constexpr std::size_t turns = 4;
    int view = prop.rest();
    for (std::size_t n = 1; n <= turns + 1; ++n) {
        // The fifth view has no stretch of its own: its spot a5 plays b1, which ends on the second
        // view.
        const std::string turn = numbered("b", n <= turns ? n : 1);
        prop.at(view, [&clip = prop.clip, n, turn, allSeen = allSeen] {
            clip[numbered("a", n)].arm(Event::click, [&clip, n, turn, allSeen] {
                if (n == turns) // the turn to the last view shows it, whatever happens while it plays
                    allSeen.set();
                clip.play(turn);
            });
        });
        // The fifth pass must leave `view` on the last view, which Reveals needs below.
        if (n <= turns) {
            view = endOfStretch(prop.clip, "b", n);
            prop.playsLocked(turn, view - 1, view);
        }
    }
    Reveals{allSeen, view}(prop);
}

void Replays::operator()(Prop& prop) const {
    prop.playsLocked(2, penultimateFrame, finalFrame);
    const Action run = [&clip = prop.clip, used = used] {
        used.set();
        clip.play(2);
    };
    // Tested during setup, so the drop itself plays the clip once.
    if (used.isSet())
        prop.at(1, run);
    prop.level.hand.accept(prop.clip, {.item = item, .when = isNot(used), .effect = run});
}

} // namespace pellivant::level7

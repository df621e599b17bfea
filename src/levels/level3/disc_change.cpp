/*
 * Takes a new disc into an open, emptied tray, then closes the tray when its button is tapped. The
 * drop sets a flag that the open frame's script reads, so a tray shown again with its disc laid in
 * gets back both disc and button.
 */
#include "level3/disc_change.h"

#include "framework/level.h"

namespace pellivant::level3 {
namespace {

constexpr int trayOpen = 2;
constexpr int trayClosing = 3;
constexpr Milliseconds musicStartsAfter = 1000;

void closeTray(Prop& prop, const DiscChange& change, const Latch& latch) {
    // Disarmed first, so that a second tap cannot close the tray twice.
    prop.clip["w1"].disarm();
    change.inserted.set();
    latch.solve(musicStartsAfter, true);
    prop.clip.show(trayClosing);
}

void showNewDisc(Prop& prop, const DiscChange& change, const Latch& latch) {
    if (!change.laidIn.isSet())
        return;
    prop.clip["pt2"].setVisible(true);
    prop.clip["pt2.label"].show(2);
    if (prop.live())
        prop.clip["w1"].arm(Event::click, [&prop, change, latch] { closeTray(prop, change, latch); });
}

} // namespace

void DiscChange::operator()(Prop& prop) const {
    const Latch latch = prop.latch(closed, {.leadsTo = room});
    prop.clip.script(trayOpen, [&prop, change = *this, latch] { showNewDisc(prop, change, latch); });
    prop.restsOn(finalFrame, closed);
    // A copy that is not live shows the laid disc but takes no drop.
    if (!prop.live())
        return;
    const Condition isOpen = [&prop] { return prop.clip.shows(trayOpen); };
    const auto layIn = [&prop, change = *this, latch] {
        change.laidIn.set();
        showNewDisc(prop, change, latch);
    };
    prop.level.hand.accept(prop.clip, {.item = disc, .when = {isOpen, emptied, isNot(laidIn)}, .effect = layIn});
}

} // namespace pellivant::level3

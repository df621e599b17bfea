#include "level3/disc_change.h"

#include "framework/level.h"

namespace pellivant::level3 {
namespace {

constexpr int trayOpen = 2;
constexpr int trayClosing = 3;
constexpr Milliseconds musicStartsAfter = 1000;

void closeTray(Prop& prop, const DiscChange& change) {
    prop.clip["w1"].disarm();
    change.inserted.set();
    change.closed.set();
    prop.clip.show(trayClosing);
    prop.level.DisabledFunc(prop.clip);
    prop.clip.after(musicStartsAfter, [&prop, room = change.room] { prop.level.clip().show(room); });
}

void showNewDisc(Prop& prop, const DiscChange& change) {
    if (!change.laidIn.isSet())
        return;
    prop.clip["pt2"].setVisible(true);
    prop.clip["pt2.label"].show(2);
    if (prop.live())
        prop.clip["w1"].arm(Event::click, [&prop, change] { closeTray(prop, change); });
}

} // namespace

void DiscChange::operator()(Prop& prop) const {
    prop.clip.script(trayOpen, [&prop, change = *this] { showNewDisc(prop, change); });
    prop.restsOn(finalFrame, closed);
    if (!prop.live())
        return;
    const Condition isOpen = [&prop] { return prop.clip.shows(trayOpen); };
    const auto layIn = [&prop, change = *this] {
        change.laidIn.set();
        showNewDisc(prop, change);
    };
    prop.level.hand.accept(prop.clip, {.item = disc, .when = {isOpen, emptied, isNot(laidIn)}, .effect = layIn});
}

} // namespace pellivant::level3

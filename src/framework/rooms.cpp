/*
 * Finds the way between screens from one list that holds rooms and their close-ups alike. The
 * level's current frame is matched to a label in that list, and the first match decides which
 * arrows show and where they lead. The arrows are wired once for all screens, whereas hotspots are
 * armed each time a screen is entered.
 */
#include "framework/rooms.h"

#include "framework/level.h"

#include <array>

namespace pellivant {
namespace {

struct Arrow {
    const char* name;
    std::string Room::*destination;
};

constexpr std::array<Arrow, 4> arrows{
    {{"Left_btn", &Room::left}, {"Right_btn", &Room::right}, {"Up_btn", &Room::up}, {"Down_btn", &Room::down}}};

} // namespace

// The close-ups are listed before the room is moved from, since they need its label and hotspots.
// They go to the back, so if two rooms name the same close-up, its Down leads to the room added
// first.
void Rooms::add(Room room) {
    const auto addCloseUp = [&](const std::string& label) { screens_.push_back({.label = label, .down = room.label}); };
    for (const Hotspot& hotspot : room.hotspots) {
        addCloseUp(hotspot.closeUp);
        if (hotspot.detour)
            addCloseUp(hotspot.detour->closeUp);
    }
    std::ranges::for_each(room.furtherCloseUps, addCloseUp);
    // First, so that it holds over an entry made for a hotspot that leads to it.
    screens_.insert(screens_.begin(), std::move(room));
}

const Room* Rooms::screenAt(int frame) const {
    const auto found =
        std::ranges::find_if(screens_, [&](const Room& room) { return level_.clip().numberOf(room.label) == frame; });
    return found == screens_.end() ? nullptr : &*found;
}

bool Rooms::canResumeOn(int frame) const {
    const Room* screen = screenAt(frame);
    return screen && screen->resumesWhen.holds();
}

void Rooms::wireArrows() {
    for (const Arrow& arrow : arrows) {
        // The screen is looked up at the press, not when wired, so one handler serves whichever
        // screen is in view.
        level_.clip()[arrow.name].arm(Event::press, [this, arrow] {
            level_.playSound("Button");
            const Room* screen = screenAt(level_.clip().frame());
            if (screen && !(screen->*arrow.destination).empty())
                level_.clip().show(screen->*arrow.destination);
        });
    }
}

void Rooms::disarmArrows() {
    for (const Arrow& arrow : arrows)
        level_.clip()[arrow.name].disarm();
}

void Rooms::enter() {
    Clip& level = level_.clip();
    const Room* screen = screenAt(level.frame());
    // Done before the early return, so a frame with no entry in the list shows no arrows.
    for (const Arrow& arrow : arrows)
        level[arrow.name].setVisible(screen && !(screen->*arrow.destination).empty());
    if (!screen)
        return;
    for (const Hotspot& hotspot : screen->hotspots)
        armHotspot(hotspot);
    // The ways first: a room is the slowest screen to make, and the one that a player goes back to.
    for (const Arrow& arrow : arrows)
        if (const std::string& destination = screen->*arrow.destination; !destination.empty())
            level.mayGoTo(destination);
    // The same choice as a tap would make, but by the conditions as they stand on entry.
    for (const Hotspot& hotspot : screen->hotspots)
        if (!hotspot.spent.holds())
            level.mayGoTo(hotspot.detour && hotspot.detour->when.holds() ? hotspot.detour->closeUp : hotspot.closeUp);
}

void Rooms::armHotspot(const Hotspot& hotspot) {
    Clip& level = level_.clip();
    const bool spent = hotspot.spent.holds();
    for (const std::string& name : hotspot.hides)
        level[name].setVisible(!spent);
    if (spent)
        return;
    // The detour is tested at the tap, so a flag set since entry counts, whereas `spent` was read
    // on entry. The handler keeps a reference into `screens_`, so no room may be added while it is
    // armed.
    level[hotspot.name].arm(Event::click, [&level, &hotspot] {
        const auto& detour = hotspot.detour;
        level.show(detour && detour->when.holds() ? detour->closeUp : hotspot.closeUp);
    });
}

} // namespace pellivant

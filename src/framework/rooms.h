#pragma once

#include "framework/condition.h"

#include <optional>
#include <string>
#include <vector>

namespace pellivant {

class Level;

struct Hotspot {
    struct Detour {
        Condition when;
        std::string closeUp;
    };

    std::string name;
    std::string closeUp;
    Condition spent = never();      ///< it takes no taps then
    std::vector<std::string> hides; ///< clips of the room that are hidden while it is spent
    std::optional<Detour> detour;   ///< another close-up that it leads to in place of its own
};

/// A screen with hotspots and arrows of its own. Each arrow is shown if it names where it leads.
struct Room {
    std::string label;
    std::string left;
    std::string right;
    std::string up;
    std::string down;
    std::vector<Hotspot> hotspots;
    std::vector<std::string> furtherCloseUps; ///< reached by other means than a hotspot; Down leads here from them too
    Condition resumesWhen;                    ///< a game saved here continues in the first room otherwise
};

/// The way from screen to screen. A close-up shows only Down, which leads to the room that has its hotspot.
class Rooms {
public:
    explicit Rooms(Level& level) : level_(level) {}

    void add(Room room);
    /// Whether a saved game may continue on this frame.
    bool canResumeOn(int frame) const;

    void wireArrows();
    void disarmArrows();
    /// Shows the arrows and arms the hotspots of the screen that the level has come to.
    void enter();

private:
    const Room* screenAt(int frame) const;
    void armHotspot(const Hotspot& hotspot);

    Level& level_;
    std::vector<Room> screens_; ///< close-ups too, as rooms that have only a way down
};

} // namespace pellivant

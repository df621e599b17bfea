/*
 * Arms one button for each flag in `seen` once the board is at rest. A click sets that button's
 * flag and moves the bulbs to frame 2 plus its number: `m3` shows frame 5.
 */
#include "level4/light_patterns.h"

#include "framework/item.h"

namespace pellivant::level4 {

void LightPatterns::operator()(Prop& prop) const {
    constexpr int allLit = 2; // the patterns are the frames after it
    Clip& board = prop.clip;
    board.script(prop.rest(), [&board] { board["bb"].show(allLit); });
    prop.at(prop.rest(), [&board, seen = seen] {
        for (int button = 1; button <= std::ssize(seen); ++button) {
            board[numbered("m", button)].arm(Event::click, [&board, button, pattern = seen[button - 1]] {
                pattern.set();
                board["bb"].show(allLit + button);
            });
        }
    });
}

} // namespace pellivant::level4

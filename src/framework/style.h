#pragma once

#include "platform/clip.h"

#include <string>

namespace pellivant {

/// How the shared machinery behaves in one level.
struct Style {
    /// A picked-up item grows on its way to `showAt`, shrinks there, and falls into the strip.
    struct Flight {
        Point showAt;
        double scale;
        double growSeconds;
        double shrinkSeconds;
        double fallSeconds;
    };

    /// The strip's `content` moves by `step` between the heights `head` and `end`, and may overshoot `end`.
    struct Scroll {
        double step = 347;
        double head = 20;
        double end = -1300;
    };

    /// What becomes of a release that follows the previous drop too closely.
    enum class HastyDrop { counts, isIgnored, misses };

    int total = 0; ///< the icons md1 to md<total> in the strip; there may be more of them than items
    Flight pickUp{{450, 217}, 3, 0.4, 0.2, 0.2};
    Flight furtherPiece{{470, 230}, 3, 0.5, 0.2, 0}; ///< of a counted item that is held already; it does not fall
    Event pickUpOn = Event::click;                   ///< counted pieces always answer the press
    std::string countText = "gtxt";                  ///< the text field in a counted item's icon
    Scroll scroll;
    Point panelAt{512, 230};

    bool iconPressSounds = true;
    bool usingUpSounds = true;
    bool dragHidesPointer = true;
    std::string dropZone = "hit"; ///< the child of a target that takes drops; empty for the whole target
    Milliseconds rearmAfterHit = 300;
    HastyDrop hastyDrop = HastyDrop::counts;
    Milliseconds fullSocketsOpenAfter = 100;

    std::string lid = "click"; ///< the child that a tap opens
    bool dialsWrap = true;
    bool solvingLocksInput = true; ///< during the short wait before a solved puzzle opens
    bool wayOutFinishes = true;    ///< otherwise the store and the music last until the final page

    /// The slower, quieter manner of levels 3, 4 and 5.
    static Style leisurely(int icons) {
        return {.total = icons,
                .pickUp = {{450, 217}, 4, 0.5, 0.3, 0.3},
                .furtherPiece = {{450, 217}, 4, 0.5, 0.3, 0},
                .pickUpOn = Event::press,
                .usingUpSounds = false,
                .dropZone = "",
                .rearmAfterHit = 100,
                .hastyDrop = HastyDrop::isIgnored,
                .fullSocketsOpenAfter = 0,
                .lid = "w1",
                .solvingLocksInput = false};
    }
};

} // namespace pellivant

#pragma once

#include "framework/prop.h"
#include "framework/response.h"

#include <string>
#include <vector>

namespace pellivant {

/// A lock of buttons `<prefix>1`, `<prefix>2`, ... that opens when they are tapped in the order of its code, if the
/// gate holds then. Each showing begins a new entry.
struct TapSequence {
    /// What becomes of an entry that is not the code.
    enum class Refused {
        spoilsTheEntry, ///< it only grows, so only the very first taps after the clip is shown can open it
        staysShown,     ///< at the code's length it is dropped, and the display keeps it until the next tap
        isWiped,        ///< at the code's length it is dropped and wiped off the display
    };
    /// The numbers of the buttons tapped since the entry began, in the order of the taps.
    using Entry = std::vector<int>;

    int buttons = 0;
    std::vector<int> code; ///< the numbers in the buttons' names
    Condition gate;
    FlagRef solved;
    Opening opening;
    std::string prefix = "d";
    std::string display;                ///< a text field that shows the entry, a figure to a tap, if any
    std::string figures = "1234567890"; ///< the figure of each button, from the first
    std::string spacing;                ///< between the figures on the display
    std::size_t displayHolds = 99;      ///< figures; later taps still count
    std::string clearKey;               ///< a button that wipes the entry, if any
    Refused refused = Refused::spoilsTheEntry;
    bool relocks = false;    ///< it is found locked on every showing, even once solved, and takes its code again
    Response<Entry> respond; ///< what a button does at a tap, told the entry with this tap's number last
    Role wiped;              ///< what each button does when the entry is wiped
    Action then;             ///< at the solving tap

    void operator()(Prop& prop) const;
};

} // namespace pellivant

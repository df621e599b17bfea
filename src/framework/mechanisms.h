#pragma once
// The common parts of a clip's story. Puzzles have files of their own.

#include "framework/hand.h"
#include "framework/prop.h"

#include <optional>
#include <string>
#include <vector>

namespace pellivant {

/// Opens at a tap.
struct Lid {
    FlagRef opened;
    Opening opening;
    std::optional<std::string> child; ///< in place of the style's; empty for the whole clip

    void operator()(Prop& prop) const;
};

/// Opens as soon as it is shown and `when` holds.
struct Springs {
    FlagRef opened;
    Condition when;
    Opening opening;

    void operator()(Prop& prop) const;
};

/// Opens when an item is dropped on it, and uses that item up.
struct Keyhole {
    ItemId item = 0;
    FlagRef used;
    Opening opening;
    Condition when;
    std::optional<std::string> zone;   ///< as in a `DropRule`
    std::optional<Milliseconds> rearm; ///< likewise

    void operator()(Prop& prop) const;
};

/// Gives way to a tool, which is lent for the opening. It has served from the moment it is dropped, and leaves the
/// strip, if it is spent, once the opening has played.
struct ToolUse {
    ItemId tool = 0;
    FlagRef used;

    void operator()(Prop& prop) const;
};

/// The bolts `<prefix>1` to `<prefix><count>`, which a tool undoes one after the other before the clip opens.
struct Bolts {
    /// When a bolt's clip leaves the picture.
    enum class Hidden { onceUndone, asTheNextBegins };

    ItemId tool = 0;
    FlagRef used;
    std::string prefix;
    int count = 0;
    Hidden hidden = Hidden::onceUndone;

    void operator()(Prop& prop) const;
};

struct Socket {
    std::string child; ///< the picture of what is placed
    FlagRef filled;
    ItemId item = 0; ///< unless all take the same
};

/// The sockets `<prefix>1`, `<prefix>2`, ... of these flags.
std::vector<Socket> socketsNamed(const std::string& prefix, const std::vector<FlagRef>& filled);

/// Opens once every socket is filled. A dropped item goes to the first empty socket that takes it.
struct Sockets {
    /// How a socket's child shows that it is filled.
    enum class Look { appears, showsFrame2, playsFromFrame2 };

    ItemId item = 0;
    std::vector<Socket> sockets;
    FlagRef full;
    Look look = Look::appears;
    Opening opening;
    std::optional<std::string> zone;        ///< as in a `DropRule`
    std::optional<Milliseconds> rearm;      ///< likewise
    bool evenUnderPanel = false;            ///< likewise
    std::optional<Milliseconds> opensAfter; ///< in place of the style's

    void operator()(Prop& prop) const;
};

/// An item that lies there until it is taken.
struct Offer {
    std::string child; ///< empty for the whole clip
    ItemId item = 0;
    FlagRef piece;       ///< of a counted item: the flag of this piece
    bool inRoom = false; ///< it can be taken from the room copy too

    void operator()(Prop& prop) const;
};

/// A clue counts as seen once this frame has shown, or as soon as a latch opens onto it.
struct Reveals {
    FlagRef seen;
    std::optional<Frame> at; ///< where the story has got to, unless given

    void operator()(Prop& prop) const;
};

/// The buttons `a1`, `a2`, ... play the clues at the labels `<clues>1`, `<clues>2`, ... as often as they are tapped,
/// and the clip goes back to where its story has got to.
struct ClueButtons {
    std::vector<FlagRef> seen;
    std::string clues = "d";
    /// `<reminders>N` shows once the Nth clue has been seen, since the clue itself is over in a moment.
    std::string reminders;
    Condition spent = never(); ///< the buttons are not armed then

    void operator()(Prop& prop) const;
};

/// Is found on another frame because of something that happened elsewhere.
struct Follows {
    Condition when;
    Frame frame = finalFrame;

    void operator()(Prop& prop) const { prop.restsOn(frame, when); }
};

/// What a button does at a tap: it lights up for a moment, by showing frame 2 of itself or of a child, or by a glow.
struct Flash {
    std::string child; ///< empty for the button itself
    std::optional<Glow> glow;
    Milliseconds lasts = 200;

    void operator()(Clip& button) const;
};

/// Sends the level to another screen.
struct LeadsTo {
    std::string label;

    void operator()(Prop& prop) const;
};

/// The end of the level, for a door whose opening begins on frame 2.
struct WayOut {
    Milliseconds wait = 1000; ///< before the final page
    std::string hidesArrow;   ///< from the moment that the door moves

    void operator()(Prop& prop) const;
};

/// A close-up's written note, its child `note`, is for reading up close: a room's copy of the close-up leaves it out,
/// where it would be too small to read.
void noteUpClose(Prop& prop);

} // namespace pellivant

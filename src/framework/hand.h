#pragma once

#include "framework/item.h"

#include <optional>
#include <string>
#include <vector>

namespace pellivant {

class Level;

/// Where an item may be dropped, and what happens then.
struct DropRule {
    ItemId item = 0;
    std::optional<std::string> zone; ///< a child of the target, or empty for all of it; in place of the style's
    Condition when;
    Action effect;
    /// The item is not used up, but stays out of sight until `Hand::giveBack` or until the target is gone.
    bool lends = false;
    /// Otherwise a target in a room or close-up takes nothing while the panel is open.
    bool evenUnderPanel = false;
    std::optional<Milliseconds> rearm; ///< in place of the style's
};

/// Pressing an icon, dragging its item and dropping it.
class Hand {
public:
    explicit Hand(Level& level) : level_(level) {}

    int ans = 0;           ///< the item pressed last
    bool abcdefgh = false; ///< the previous drag has only just ended
    Point pressedAt;       ///< where an item that is not used flies back to
    /// Runs whenever `abcdefgh` is cleared.
    Action onRearm;

    /// Whether an item is being dragged, or is lent: further presses are ignored.
    bool coomonboo() const { return state_ == State::dragging || state_ == State::lent; }
    /// The counted item of which a piece is being dragged, if any.
    const Item* draggedPiece() const;

    /// Adds a rule for as long as its target lasts. Rules are tried in the order in which they were added.
    void accept(Clip& target, DropRule rule);
    /// A lent item flies back, or leaves the strip if it is spent now.
    void giveBack();
    /// Ends whatever is under way at once, leaving the item in the strip.
    void giveUp();
    /// The same, if it concerns this item.
    void letGoOf(ItemId id);
    void forgetDiscardedTargets();

    /// Wires the icons, at the start of a visit.
    void inventrys();
    void disarmIcons();
    void reset();

private:
    enum class State { empty, dragging, lent, returning };
    struct Target {
        ClipRef clip;
        DropRule rule;
    };

    void pannalscontentclicks(ItemId id);
    void hit_move();
    void hitfunscheck();
    bool matches(const Target& target) const;
    void apply(const Target& target);
    void miss();
    void HitFun_RemFun();
    void coomonremo();
    void allhidefun();
    void showobjects();
    void rearmAfter(Milliseconds delay);
    void boolabcdstru();
    Clip& called() const;

    Level& level_;
    State state_ = State::empty;
    std::vector<Target> targets_;
    ClipRef borrower_;
    TimerId cleartimer = 0; ///< the re-arm timeout
};

} // namespace pellivant

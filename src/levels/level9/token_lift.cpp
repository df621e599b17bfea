/*
 * Runs a puzzle in which a car circles four stations and carries one token at a time. Playing the
 * clip drives the car: reaching a station's frame calls restAt(), which arms the arrow and two
 * buttons, and a button leads to exchange() and then checkfun(). tokens_ and carried_ hold the
 * real state, and the frames shown are redrawn from them.
 */
#include "level9/token_lift.h"

#include "framework/level.h"

#include <array>

namespace pellivant::level9 {
namespace {

/// Tokens are the frames 2 to 4 of a cell.
constexpr int empty = 1;
constexpr std::array startTokens{2, 3, empty, 4};
// Token 2 must go from the first station to the fourth, 3 from the second to the first and 4 from
// the fourth to the second. The third is the spare place: park 2 there, bring 3 and then 4 home,
// and move 2 last.
constexpr std::array goalTokens{3, 4, empty, 2};

struct Station {
    int frame; ///< on which the car rests there
    const char* putButton;
    const char* takeButton;
};
constexpr std::array<Station, 4> stations{
    {{2, "btn1", "btn2"}, {23, "btn3", "btn4"}, {43, "btn1", "btn2"}, {63, "btn3", "btn4"}}};

class Lift {
public:
    Lift(Prop& prop, TokenLift rules)
        : clip_(prop.clip), rules_(std::move(rules)), latch_(prop.latch(rules_.solved, {.leadsTo = rules_.leadsTo})) {
        prop.at(1, [this] {
            showWindows();
            showCells(0);
            armArrow(0);
        });
        for (std::size_t row = 0; row < stations.size(); ++row) {
            prop.at(stations[row].frame, [this, row] { restAt(row); });
            prop.at(numbered("b", row + 1), [this] {
                showWindows();
                clip_["load"].show(carried_);
            });
        }
        prop.at(finalFrame, [this] { clip_.show(stations.front().frame); });
    }

private:
    Clip& window(std::size_t row) const { return clip_[numbered("w", row + 1)]; }
    Clip& carrier(std::size_t row) const { return clip_[numbered("r", row + 1)]["d1"]; }
    Clip& slot(std::size_t row) const { return clip_[numbered("r", row + 1)]["d2"]; }

    void showWindows() const {
        for (std::size_t row = 0; row < stations.size(); ++row)
            window(row).show(tokens_[row]);
    }

    void showCells(std::size_t row) const {
        carrier(row).show(carried_);
        slot(row).show(tokens_[row]);
    }

    void armArrow(std::size_t row) {
        clip_[numbered("a", row + 1)].arm(Event::click, [this, row] {
            if (!moving_)
                clip_.play(numbered("b", row + 1));
        });
    }

    void restAt(std::size_t row) {
        clip_.stop();
        // The slot shows this station's token while the car is here, so the window is blanked.
        window(row).show(empty);
        showCells(row);
        armArrow(row);
        clip_[stations[row].putButton].arm(Event::click, [this, row] {
            if (tokens_[row] == empty)
                exchange(row);
        });
        clip_[stations[row].takeButton].arm(Event::click, [this, row] {
            if (carried_ == empty)
                exchange(row);
        });
    }

    void exchange(std::size_t row) {
        if (std::exchange(moving_, true))
            return;
        window(row).show(empty);
        // The exchange that puts every token in place is recorded as it is made, not when the tokens have got there.
        auto placed = tokens_;
        // With 3, 4, empty, empty in the stations and 2 in the car, a put at the fourth gives 3,
        // 4, empty, 2, the goal.
        placed[row] = carried_;
        if (placed == goalTokens)
            latch_.release();
        const Point carrierHome = carrier(row).position();
        const Point slotHome = slot(row).position();
        carrier(row).tween({.seconds = 0.4, .to = slotHome});
        slot(row).tween({.seconds = 0.4, .to = carrierHome});
        // Waits 500 ms so that the slides of 0.4 s have ended. The clips then jump home and swap
        // their frames together, which leaves the picture unchanged.
        clip_.after(500, [=, this] {
            moving_ = false;
            std::swap(carried_, tokens_[row]);
            carrier(row).moveTo(carrierHome);
            slot(row).moveTo(slotHome);
            showCells(row);
            checkfun();
        });
    }

    /// Shows the tokens in the windows, and opens once each is in its place.
    void checkfun() {
        showWindows();
        if (tokens_ != goalTokens)
            return;
        latch_.open();
    }

    Clip& clip_;
    // Must stay declared before latch_, whose initializer reads it.
    TokenLift rules_;
    Latch latch_;
    std::array<int, 4> tokens_ = startTokens;
    int carried_ = empty;
    bool moving_ = false;
};

} // namespace

void TokenLift::operator()(Prop& prop) const {
    prop.clip.attach<Lift>(prop, *this);
}

} // namespace pellivant::level9

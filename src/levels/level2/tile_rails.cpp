#include "level2/tile_rails.h"

#include "framework/level.h"
#include "framework/swap_puzzle.h"

namespace pellivant::level2 {
namespace {

constexpr int places = 8;
constexpr double slideSeconds = 0.5;
constexpr Glow glow{.colour = 0xFFFF00, .blur = 2, .strength = 5};

class Rails {
public:
    Rails(Prop& prop, const TileRails& rules) : prop_(prop), gate_(rules.gate), latch_(prop.latch(rules.solved, {})) {
        latch_.whenWaiting([this] {
            for (int num = 1; num <= places; ++num)
                zone(num).arm(Event::click, [this, num] { swap_fun(num); });
        });
    }

private:
    Clip& zone(int num) const { return prop_.clip[numbered("hit", num)]; }
    Clip& tile(int number) const { return prop_.clip[numbered("s", number)]; }

    /// The number of the tile under a zone. The markers `dd` are their middles.
    int tileAt(int num) const {
        int number = 1;
        while (number < places && !tile(number)["dd"].boundsOverlap(zone(num)["dd"]))
            ++number;
        return number;
    }

    /// A tap on a zone.
    void swap_fun(int num) {
        Clip& tapped = tile(tileAt(num));
        if (tempClip == 0) {
            clearGlow();
            tapped.setGlow(glow);
            tempClip = num;
            return;
        }
        tapped.setGlow(glow);
        fading_ = prop_.clip.after(200, [this] { clearGlow(); });
        const int first = std::exchange(tempClip, 0);
        if (!inRows(places / 2)(first, num))
            return;
        // The swap that solves the rails is recorded as it is made, not when the tiles have got there.
        if (solvedWith(first, num))
            latch_.release();
        slide(tile(tileAt(first)), tapped);
    }

    void clearGlow() {
        prop_.clip.stage().clear(std::exchange(fading_, 0));
        for (int number = 1; number <= places; ++number)
            tile(number).setGlow({});
    }

    void slide(Clip& first, Clip& second) {
        prop_.clip.holdInput(prop_.clip);
        first.tween({.seconds = slideSeconds, .to = second.position()});
        second.tween({.seconds = slideSeconds, .to = first.position()}, [this] { tweenEndFun(); });
    }

    /// Whether every tile is under its own zone once the tiles under these two have changed places.
    bool solvedWith(int first, int second) const {
        for (int num = 1; num <= places; ++num)
            if (tileAt(num == first ? second : num == second ? first : num) != num)
                return false;
        return gate_.holds();
    }

    void tweenEndFun() {
        prop_.clip.releaseInput(prop_.clip);
        if (solvedWith(0, 0))
            latch_.solve(400);
    }

    Prop& prop_;
    Condition gate_;
    Latch latch_;
    int tempClip = 0; ///< the zone of a pair's first tap, if any
    TimerId fading_ = 0;
};

} // namespace

void TileRails::operator()(Prop& prop) const {
    prop.clip.attach<Rails>(prop, *this);
}

} // namespace pellivant::level2

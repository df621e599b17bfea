/*
 * Lets the lighter be used on a candle that shows a1, which then plays its strip from frame 2. At
 * the penultimate frame lit is set and the lighter given back, so the loan lasts until the flame
 * has caught.
 */
#include "level1/candle.h"

#include "framework/level.h"

namespace pellivant::level1 {

void Candle::operator()(Prop& prop) const {
    prop.restsOn(finalFrame, lit);
    if (!prop.live())
        return;
    Clip& candle = prop.clip;
    Hand& hand = prop.level.hand;
    prop.playsLocked(2, penultimateFrame, finalFrame);
    hand.accept(candle, {.item = lighter,
                         .when = [&candle] { return candle.shows("a1"); },
                         .effect = [&candle] { candle.play(2); },
                         .lends = true});
    const auto lighterfun = [&hand, lit = lit] {
        lit.set();
        hand.giveBack();
    };
    prop.at(penultimateFrame, lighterfun);
}

} // namespace pellivant::level1

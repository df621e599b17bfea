/*
 * Lets the player take one of three pictures, records its number and hides that picture from then
 * on. Clicks are armed at the resting frame, and only while nothing is taken.
 */
#include "level8/one_of_three.h"

#include "framework/level.h"

namespace pellivant::level8 {

void OneOfThree::operator()(Prop& prop) const {
    constexpr int pictures = 3;
    const FlagRef taken = prop.level.inventory.item(item).taken;
    const auto hideChosen = [&prop, taken, choice = choice] {
        if (Clip* chosen = prop.clip.find(numbered("a", *choice)); chosen && taken.isSet())
            chosen->setVisible(false);
    };
    const auto mcf = [&prop, taken, hideChosen, offer = *this](int number) {
        // Both are set before hideChosen reads them: a click on `a2` stores 2, so `a2` vanishes.
        taken.set();
        offer.choice->set(number);
        hideChosen();
        // A second click would overwrite the choice.
        for (int n = 1; n <= pictures; ++n)
            prop.clip[numbered("a", n)].disarm();
        prop.level.inventory.pickUp(offer.item);
    };
    prop.always(hideChosen);
    prop.at(prop.rest(), [&prop, taken, mcf] {
        for (int n = 1; n <= pictures && !taken.isSet(); ++n)
            prop.clip[numbered("a", n)].arm(Event::click, [mcf, n] { mcf(n); });
    });
}

} // namespace pellivant::level8

#include "level1/drinking_bird.h"

#include "framework/level.h"

namespace pellivant::level1 {

void DrinkingBird::operator()(Prop& prop) const {
    const Latch latch = prop.latch(drunk, {});
    Clip& toy = prop.clip;
    // The lemonade stays in the strip until it is drunk, so it is on the saucer only once the bird has begun to drink.
    const auto showCup = [&toy, served = served] {
        const Clip* bird = toy.find("s1");
        if (Clip* cup = toy.find("served"))
            cup->setVisible(served.holds() && bird && bird->frame() > 1);
    };
    prop.always(showCup);
    const auto mck = [&toy, latch, showCup, served = served] {
        toy["s1"].showNext();
        showCup();
        if (toy["s1"].shows(finalFrame) && served.holds())
            latch.open();
    };
    latch.whenWaiting([&toy, mck] { toy["a1"].arm(Event::click, mck); });
}

} // namespace pellivant::level1

#include "level1/drinking_bird.h"

#include "framework/level.h"

namespace pellivant::level1 {

void DrinkingBird::operator()(Prop& prop) const {
    const Latch latch = prop.latch(drunk, {});
    Clip& toy = prop.clip;
    // The lemonade stays in the strip until it is drunk, and only then does its cup stand empty on the saucer.
    const auto mck = [&toy, latch, served = served] {
        toy["s1"].showNext();
        if (toy["s1"].shows(finalFrame) && served.holds())
            latch.open();
    };
    latch.whenWaiting([&toy, mck] { toy["a1"].arm(Event::click, mck); });
}

} // namespace pellivant::level1

#include "level1/drinking_bird.h"

#include "framework/level.h"

namespace pellivant::level1 {

void DrinkingBird::operator()(Prop& prop) const {
    const Latch latch = prop.latch(drunk, {});
    Clip& toy = prop.clip;
    const auto showCup = [&toy, served = served] {
        if (Clip* cup = toy.find("served"))
            cup->setVisible(served.holds());
    };
    prop.always(showCup);
    const auto mck = [&toy, latch, showCup, served = served] {
        showCup();
        toy["s1"].showNext();
        if (toy["s1"].shows(finalFrame) && served.holds())
            latch.open();
    };
    latch.whenWaiting([&toy, mck] { toy["a1"].arm(Event::click, mck); });
}

} // namespace pellivant::level1

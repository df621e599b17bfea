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
    // Its note says so once there is lemonade to serve, which is done by tapping the bird. The lemonade may also be
    // made on a page over the bird.
    const auto showWish = [&toy, served = served] {
        if (Clip* bird = toy.find("s1"); bird && bird->shows(1))
            (*bird)["wish"].show(served.holds() ? 2 : 1);
    };
    prop.always(showWish);
    toy.checkEvery(frameTime, showWish);
}

} // namespace pellivant::level1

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
    // Its note asks for lemonade until there is some to serve, and only then tells how to serve it: by tapping the
    // bird, which dips at the first tap. The lemonade may also be made on a page over the bird.
    const auto showWish = [&toy, served = served] {
        Clip* bird = toy.find("s1");
        if (!bird || bird->frame() > 2)
            return;
        const int dipped = bird->shows(2) ? 2 : 0;
        (*bird)["wish"].show((served.holds() ? 2 : 1) + dipped);
    };
    prop.always(showWish);
    toy.checkEvery(frameTime, showWish);
}

} // namespace pellivant::level1

/*
 * Opens a button lock by appending the name of each tapped button to one string and comparing the
 * whole string with the answer. With the answer d2d1, a first tap on d1 can no longer lead to a
 * match.
 */
#include "level7/click_sequence.h"

#include "framework/item.h"

namespace pellivant::level7 {

void ClickSequence::operator()(Prop& prop) const {
    const Latch latch = prop.latch(solved, {});
    latch.whenWaiting([&clip = prop.clip, latch, rules = *this] {
        auto& entered = clip.attach<std::string>();
        for (int n = 1; n <= rules.buttons; ++n) {
            Clip& button = clip[numbered("d", n)];
            button.arm(Event::click, [&button, &entered, latch, rules] {
                entered += button.name();
                button.setGlow(Glow{.strength = 3});
                button.after(200, [&button] { button.setGlow({}); });
                if (entered == rules.answer && rules.gate.holds())
                    latch.open();
            });
        }
    });
}

} // namespace pellivant::level7

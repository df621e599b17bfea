/*
 * Counts the taps on the diamonds and opens the latch once the counts equal the wanted ones and
 * the gate holds. The counts are attached to the clip, so the handlers can go on using them after
 * this call returns.
 */
#include "level4/diamond_box.h"

#include "framework/item.h"

namespace pellivant::level4 {

void DiamondBox::operator()(Prop& prop) const {
    const Latch latch = prop.latch(solved, {});
    latch.whenWaiting([&clip = prop.clip, latch, box = *this] {
        auto& counts = clip.attach<std::vector<int>>(box.taps.size());
        const auto dia_fun = [&clip, &counts, latch, box](std::size_t index) {
            clip[numbered("m", index + 1)].play(2); // a flash, since nothing else shows that the tap has counted
            ++counts[index];
            // Only totals matter, not order: for taps {2, 1}, both m1, m2, m1 and m2, m1, m1
            // match.
            if (counts != box.taps || !box.gate.holds())
                return;
            for (std::size_t i = 0; i < counts.size(); ++i)
                clip[numbered("m", i + 1)].disarm();
            latch.open();
        };
        for (std::size_t i = 0; i < counts.size(); ++i) {
            Clip& diamond = clip[numbered("m", i + 1)];
            diamond.arm(Event::click, [dia_fun, i] { dia_fun(i); });
            diamond.script(finalFrame, [&diamond] { diamond.show(1); });
        }
    });
}

} // namespace pellivant::level4

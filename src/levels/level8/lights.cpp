#include "level8/lights.h"

#include "framework/level.h"

namespace pellivant::level8 {

void Lights::operator()(Prop& prop) const {
    const Latch latch = prop.latch(lit, {});
    const auto check = [latch, switches = switches] {
        if (latch.waiting() && std::ranges::all_of(switches, &FlagRef::isSet))
            latch.open();
    };
    // The room copy shows each lantern that is lit, as the close-up does.
    for (std::size_t i = 0; i < switches.size(); ++i) {
        const Mechanism lightSwitch = [on = switches[i], check](Prop& toggle) {
            toggle.restsOn("a3", on);
            if (!toggle.live())
                return;
            toggle.playsLocked(2, penultimateFrame, finalFrame);
            // Coming back to two switches that are on ends here too, however early they were left.
            toggle.at(finalFrame, check);
            if (on.isSet())
                return;
            toggle.clip.arm(Event::click, [&clip = toggle.clip, on] {
                on.set();
                clip.play(2);
            });
        };
        prop.cast(numbered("a", i + 1), {lightSwitch});
    }
}

} // namespace pellivant::level8

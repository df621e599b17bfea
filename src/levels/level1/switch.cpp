/*
 * A tap disarms its own child first, so the wait cannot be started twice, then plays the moving
 * child and solves the latch.
 */
#include "level1/switch.h"

#include "framework/level.h"

namespace pellivant::level1 {

void Switch::operator()(Prop& prop) const {
    const Latch latch = prop.latch(worked, opening);
    latch.whenWaiting([&clip = prop.clip, latch, self = *this] {
        clip[self.child].arm(Event::click, [&clip, latch, self] {
            clip[self.child].disarm();
            clip[self.moves].play(2);
            latch.solve(self.wait, false);
        });
    });
}

} // namespace pellivant::level1

#include "framework/tap_sequence.h"

#include "framework/item.h"

namespace pellivant {

void TapSequence::operator()(Prop& prop) const {
    const Latch latch = prop.latch(solved, {});
    latch.whenWaiting([&clip = prop.clip, latch, lock = *this] {
        auto& entered = clip.attach<std::vector<int>>();
        for (int number = 1; number <= lock.buttons; ++number) {
            Clip& button = clip[numbered(lock.prefix, number)];
            button.arm(Event::click, [&button, &entered, number, latch, lock] {
                lock.respond(button);
                entered.push_back(number);
                if (entered != lock.code || !lock.gate.holds())
                    return;
                latch.open();
                if (lock.then)
                    lock.then();
            });
        }
    });
}

} // namespace pellivant

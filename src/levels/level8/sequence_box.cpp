/*
 * Gathers the taps on both buttons into one string, in order, and opens the latch once the whole
 * string is an accepted one.
 */
#include "level8/sequence_box.h"

#include <string>

namespace pellivant::level8 {
namespace {

bool isAccepted(const std::string& taps) {
    // Nothing surplus is dropped: seven 1s and then nine 2s never match.
    const std::string ones(6, '1');
    const std::string twos(9, '2');
    return taps == ones + twos || taps == twos + ones;
}

} // namespace

void SequenceBox::operator()(Prop& prop) const {
    const Latch latch = prop.latch(solved, {});
    latch.whenWaiting([&clip = prop.clip, latch, gate = gate] {
        auto& taps = clip.attach<std::string>();
        for (const char number : {'1', '2'}) {
            Clip& button = clip[std::string{'d', number}];
            // The gate has to hold at the fifteenth tap, as a sixteenth makes the string too long.
            button.arm(Event::click, [&button, &taps, number, latch, gate] {
                taps += number;
                button.show(2);
                button.after(200, [&button] { button.show(1); });
                if (latch.waiting() && gate.holds() && isAccepted(taps))
                    latch.open();
            });
        }
    });
}

} // namespace pellivant::level8

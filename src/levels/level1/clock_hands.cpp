/*
 * Records the taps on the hands as runs, pairs of hand and count, and opens the latch when there
 * is one run of the right length for each hand. The list is attached to the clip, and the tap
 * callbacks work on it by reference.
 */
#include "level1/clock_hands.h"

#include "framework/level.h"

namespace pellivant::level1 {

namespace {

struct Run {
    std::size_t hand;
    int taps;
};

bool isAccepted(const std::vector<Run>& entry, const std::vector<int>& taps) {
    for (std::size_t hand = 0; hand < taps.size(); ++hand) {
        const auto run = std::ranges::find(entry, hand, &Run::hand);
        if (run == entry.end() || run->taps != taps[hand])
            return false;
    }
    // Catches a hand tapped again later: with taps {3, 4, 6}, the runs 3, 4, 6 and one more on the
    // first hand pass the loop, as find stops at the first run, but make four runs for three
    // hands.
    return entry.size() == taps.size();
}

} // namespace

void ClockHands::operator()(Prop& prop) const {
    const Latch latch = prop.latch(solved, {});
    Clip& clock = prop.clip;
    auto& entry = clock.attach<std::vector<Run>>();
    const auto turn = [&clock, &entry, latch, taps = taps, gate = gate](std::size_t hand) {
        if (entry.empty() || entry.back().hand != hand)
            entry.push_back({hand, 0});
        ++entry.back().taps;
        clock[numbered("d", hand + 1)].play(2);
        if (!gate.holds() || !isAccepted(entry, taps))
            return;
        for (std::size_t each = 0; each < taps.size(); ++each)
            clock[numbered("d", each + 1)].disarm();
        latch.open();
    };
    latch.whenWaiting([&clock, turn, hands = taps.size()] {
        for (std::size_t hand = 0; hand < hands; ++hand)
            clock[numbered("d", hand + 1)].arm(Event::click, [turn, hand] { turn(hand); });
    });
}

} // namespace pellivant::level1

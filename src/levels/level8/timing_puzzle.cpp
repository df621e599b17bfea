#include "level8/timing_puzzle.h"

#include "framework/item.h"
#include "framework/lock.h"

#include <array>

namespace pellivant::level8 {
namespace {

/// For each indicator, the picture that it must be caught on: a label of its frames.
constexpr std::array caughtOn{"star", "lightning", "moon", "sun"};

class Indicators {
public:
    Indicators(Prop& prop, const TimingPuzzle& puzzle)
        : clip_(prop.clip), gate_(puzzle.gate), latch_(prop.latch(puzzle.solved, {})) {
        latch_.whenWaiting([this] {
            for (std::size_t i = 0; i < caughtOn.size(); ++i)
                clip_[numbered("a", i + 1)].arm(Event::click, [this, i] { mcfun(i); });
        });
        // The room copy rests: the close-up starts afresh on every visit, and a still room should cost nothing.
        for (std::size_t i = 0; i < caughtOn.size() && !prop.live(); ++i)
            clip_[numbered("b", i + 1)].stop();
    }

private:
    /// A tap. Only the clip that was tapped can be caught by it.
    void mcfun(std::size_t index) {
        Clip& tapped = clip_[numbered("a", index + 1)];
        Clip& running = clip_[numbered("b", index + 1)];
        tapped.show(running.frame());
        if (tapped.label() != caughtOn[index] || !gate_.holds())
            return;
        running.stop();
        tapped.disarm();
        if (++caught_ == caughtOn.size())
            latch_.open();
    }

    Clip& clip_;
    Condition gate_;
    Latch latch_;
    std::size_t caught_ = 0;
};

} // namespace

void TimingPuzzle::operator()(Prop& prop) const {
    showClueSign(prop, gate);
    prop.clip.attach<Indicators>(prop, *this);
}

} // namespace pellivant::level8

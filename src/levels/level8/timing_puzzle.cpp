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
        : clip_(prop.clip), lock_(prop, {.gate = puzzle.gate, .solved = puzzle.solved}) {
        lock_.whenWaiting([this] {
            for (std::size_t i = 0; i < caughtOn.size(); ++i)
                lock_.control(clip_[numbered("a", i + 1)]).arm(Event::click, [this, i] { mcfun(i); });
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
        if (tapped.label() != caughtOn[index] || !lock_.gateHolds())
            return;
        running.stop();
        tapped.disarm();
        if (++caught_ == caughtOn.size())
            lock_.giveWay();
    }

    Clip& clip_;
    Lock lock_;
    std::size_t caught_ = 0;
};

} // namespace

void TimingPuzzle::operator()(Prop& prop) const {
    prop.clip.attach<Indicators>(prop, *this);
}

} // namespace pellivant::level8

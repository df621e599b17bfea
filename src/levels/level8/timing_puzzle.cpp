#include "level8/timing_puzzle.h"

#include "framework/item.h"

#include <array>

namespace pellivant::level8 {
namespace {

constexpr int framesPerPicture = 10;
/// For each indicator, the first frame of the picture that it must be caught on.
constexpr std::array windowStarts{31, 41, 21, 11};

class Indicators {
public:
    Indicators(Prop& prop, const TimingPuzzle& puzzle)
        : clip_(prop.clip), gate_(puzzle.gate), latch_(prop.latch(puzzle.solved, {})) {
        latch_.whenWaiting([this] {
            for (std::size_t i = 0; i < windowStarts.size(); ++i)
                clip_[numbered("a", i + 1)].arm(Event::click, [this, i] { mcfun(i); });
        });
        for (std::size_t i = 0; i < windowStarts.size() && !prop.live(); ++i)
            clip_[numbered("b", i + 1)].stop();
    }

private:
    /// A tap. Only the clip that was tapped can be caught by it.
    void mcfun(std::size_t index) {
        Clip& tapped = clip_[numbered("a", index + 1)];
        Clip& running = clip_[numbered("b", index + 1)];
        tapped.show(running.frame());
        const int intoWindow = tapped.frame() - windowStarts[index];
        if (intoWindow < 0 || intoWindow >= framesPerPicture || !gate_.holds())
            return;
        running.stop();
        tapped.disarm();
        if (++caught_ == windowStarts.size())
            latch_.open();
    }

    Clip& clip_;
    Condition gate_;
    Latch latch_;
    std::size_t caught_ = 0;
};

} // namespace

void TimingPuzzle::operator()(Prop& prop) const {
    prop.clip.attach<Indicators>(prop, *this);
}

} // namespace pellivant::level8

#include "framework/tap_counts.h"

#include "framework/mechanisms.h"

#include "framework/item.h"

namespace pellivant {
namespace {

class Tally {
public:
    Tally(Prop& prop, TapCounts lock)
        : clip_(prop.clip), lock_(std::move(lock)), latch_(prop.latch(lock_.solved, {})), counts_(lock_.taps.size()) {
        latch_.whenWaiting([this] {
            for (std::size_t i = 0; i < counts_.size(); ++i)
                button(i).arm(Event::click, [this, i] { tap(i); });
        });
    }

private:
    Clip& button(std::size_t index) const { return clip_[numbered(lock_.prefix, index + 1)]; }

    void tap(std::size_t index) {
        const bool breaks = !spoilt_ && lock_.unbroken && index != last_ && counts_[index] > 0;
        spoilt_ = spoilt_ || breaks;
        last_ = index;
        ++counts_[index];
        lock_.respond(button(index), {.count = counts_[index], .spoilt = spoilt_});
        for (std::size_t i = 0; breaks && lock_.broken && i < counts_.size(); ++i)
            lock_.broken(button(i));
        if (spoilt_ || counts_ != lock_.taps || !lock_.gate.holds())
            return;
        for (std::size_t i = 0; i < counts_.size(); ++i)
            button(i).disarm();
        latch_.open();
    }

    Clip& clip_;
    TapCounts lock_;
    Latch latch_;
    std::vector<int> counts_;
    std::size_t last_ = 0;
    bool spoilt_ = false;
};

} // namespace

void TapCounts::operator()(Prop& prop) const {
    showClueSign(prop, gate);
    prop.clip.attach<Tally>(prop, *this);
}

} // namespace pellivant

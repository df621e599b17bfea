/*
 * Attaches a tally to the clip that counts the taps on each button and opens the lock when the
 * counts equal the wanted ones. A tap runs the button's response first, then the broken role if it
 * breaks a run, and tests the lock last.
 */
#include "framework/tap_counts.h"

#include "framework/item.h"
#include "framework/lock.h"

namespace pellivant {
namespace {

class Tally {
public:
    Tally(Prop& prop, TapCounts rules)
        : clip_(prop.clip), rules_(std::move(rules)), lock_(prop, {.gate = rules_.gate, .solved = rules_.solved}),
          counts_(rules_.taps.size()) {
        lock_.whenWaiting([this] {
            for (std::size_t i = 0; i < counts_.size(); ++i)
                lock_.control(button(i)).arm(Event::click, [this, i] { tap(i); });
        });
    }

private:
    Clip& button(std::size_t index) const { return clip_[numbered(rules_.prefix, index + 1)]; }

    void tap(std::size_t index) {
        // Coming back to a button breaks the run: after d1 and d2, a tap on d1 finds last_ at 1
        // and one tap already counted. Since spoilt_ then stays set, this is true at most once.
        const bool breaks = !spoilt_ && rules_.unbroken && index != last_ && counts_[index] > 0;
        spoilt_ = spoilt_ || breaks;
        last_ = index;
        ++counts_[index];
        rules_.respond(button(index), {.count = counts_[index], .spoilt = spoilt_});
        for (std::size_t i = 0; breaks && rules_.broken && i < counts_.size(); ++i)
            rules_.broken(button(i));
        if (!spoilt_ && counts_ == rules_.taps && lock_.gateHolds())
            lock_.giveWay();
    }

    Clip& clip_;
    TapCounts rules_;
    Lock lock_;
    std::vector<int> counts_;
    std::size_t last_ = 0;
    bool spoilt_ = false;
};

} // namespace

void TapCounts::operator()(Prop& prop) const {
    prop.clip.attach<Tally>(prop, *this);
}

} // namespace pellivant

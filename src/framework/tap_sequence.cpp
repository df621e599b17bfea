#include "framework/tap_sequence.h"

#include "framework/mechanisms.h"

#include "framework/item.h"

namespace pellivant {
namespace {

class CodeEntry {
public:
    CodeEntry(Prop& prop, TapSequence lock)
        : clip_(prop.clip), lock_(std::move(lock)),
          latch_(prop.latch(lock_.relocks ? FlagRef() : lock_.solved, lock_.opening)) {
        latch_.whenWaiting([this] { arm(); });
    }

private:
    Clip& button(int number) const { return clip_[numbered(lock_.prefix, number)]; }

    void arm() {
        entered_.clear();
        for (int number = 1; number <= lock_.buttons; ++number)
            button(number).arm(Event::click, [this, number] { tap(number); });
        if (!lock_.clearKey.empty())
            clip_[lock_.clearKey].arm(Event::click, [this] { wipe(); });
    }

    void tap(int number) {
        entered_.push_back(number);
        if (lock_.respond)
            lock_.respond(button(number), entered_);
        showEntry();
        if (entered_ == lock_.code && lock_.gate.holds()) {
            solve();
        } else if (lock_.refused != TapSequence::Refused::spoilsTheEntry && entered_.size() >= lock_.code.size()) {
            entered_.clear();
            if (lock_.refused == TapSequence::Refused::isWiped)
                wipe();
        }
    }

    void showEntry() const {
        if (lock_.display.empty())
            return;
        std::string shown;
        for (std::size_t i = 0; i < entered_.size() && i < lock_.displayHolds; ++i) {
            const auto figure = static_cast<std::size_t>(entered_[i] - 1);
            shown += (i == 0 ? "" : lock_.spacing) + lock_.figures.substr(std::min(figure, lock_.figures.size()), 1);
        }
        clip_[lock_.display].setText(shown);
    }

    void wipe() {
        entered_.clear();
        showEntry();
        for (int number = 1; number <= lock_.buttons && lock_.wiped; ++number)
            lock_.wiped(button(number));
    }

    void solve() const {
        for (int number = 1; number <= lock_.buttons; ++number)
            button(number).disarm();
        lock_.solved.set();
        latch_.open();
        if (lock_.then)
            lock_.then();
    }

    Clip& clip_;
    TapSequence lock_;
    Latch latch_;
    TapSequence::Entry entered_;
};

} // namespace

void TapSequence::operator()(Prop& prop) const {
    showClueSign(prop, gate);
    prop.clip.attach<CodeEntry>(prop, *this);
}

} // namespace pellivant

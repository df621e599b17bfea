/*
 * Collects the numbers of the tapped buttons into one entry and opens the lock when the entry
 * equals the code. A tap passes through the button's response, the display and the test, in that
 * order, so the first two see the entry before a refusal clears it. The entry is also cleared when
 * the lock begins to wait and by the clear key.
 */
#include "framework/tap_sequence.h"

#include "framework/item.h"
#include "framework/lock.h"

namespace pellivant {
namespace {

class CodeEntry {
public:
    CodeEntry(Prop& prop, TapSequence rules)
        : clip_(prop.clip), rules_(std::move(rules)), lock_(prop, {.gate = rules_.gate,
                                                                   .solved = rules_.solved,
                                                                   .opening = rules_.opening,
                                                                   .relocks = rules_.relocks,
                                                                   .then = rules_.then}) {
        lock_.whenWaiting([this] { arm(); });
    }

private:
    Clip& button(int number) const { return clip_[numbered(rules_.prefix, number)]; }

    void arm() {
        entered_.clear();
        for (int number = 1; number <= rules_.buttons; ++number)
            lock_.control(button(number)).arm(Event::click, [this, number] { tap(number); });
        if (!rules_.clearKey.empty())
            clip_[rules_.clearKey].arm(Event::click, [this] { wipe(); });
    }

    void tap(int number) {
        entered_.push_back(number);
        if (rules_.respond)
            rules_.respond(button(number), entered_);
        showEntry();
        // The whole entry is compared. With code {1, 2, 3}, taps 1, 1, 2, 3 fail under
        // spoilsTheEntry as four numbers; otherwise 1, 1, 2 is dropped and 3 begins a new entry.
        if (entered_ == rules_.code && lock_.gateHolds()) {
            lock_.giveWay();
        } else if (rules_.refused != TapSequence::Refused::spoilsTheEntry && entered_.size() >= rules_.code.size()) {
            // Cleared without a redraw, which is how staysShown keeps the old figures; wipe
            // redraws.
            entered_.clear();
            if (rules_.refused == TapSequence::Refused::isWiped)
                wipe();
        }
    }

    void showEntry() const {
        if (rules_.display.empty())
            return;
        std::string shown;
        for (std::size_t i = 0; i < entered_.size() && i < rules_.displayHolds; ++i) {
            // Button 10 takes index 9, the last default figure. The std::min keeps substr from
            // throwing for a button beyond the figures, which then shows nothing.
            const auto figure = static_cast<std::size_t>(entered_[i] - 1);
            shown += (i == 0 ? "" : rules_.spacing) + rules_.figures.substr(std::min(figure, rules_.figures.size()), 1);
        }
        clip_[rules_.display].setText(shown);
    }

    void wipe() {
        entered_.clear();
        showEntry();
        for (int number = 1; number <= rules_.buttons && rules_.wiped; ++number)
            rules_.wiped(button(number));
    }

    Clip& clip_;
    TapSequence rules_;
    Lock lock_;
    TapSequence::Entry entered_;
};

} // namespace

void TapSequence::operator()(Prop& prop) const {
    prop.clip.attach<CodeEntry>(prop, *this);
}

} // namespace pellivant

/*
 * Collects clicked digits into a string, echoes them on the display and compares them once as many
 * are typed as the code has. Attaching the Entry to the clip keeps the typed digits between
 * clicks. A match sets `opened`, disarms the digit keys and opens the latch.
 */
#include "level4/keypad.h"

#include "framework/item.h"

#include <utility>

namespace pellivant::level4 {
namespace {

constexpr int highestDigit = 9;

class Entry {
public:
    Entry(Prop& prop, Keypad keypad)
        : clip_(prop.clip), keypad_(std::move(keypad)), latch_(prop.latch({}, {.inputOn = finalFrame})) {
        latch_.whenWaiting([this] {
            clip_["canclebtn"].arm(Event::click, [this] { can_fun(); });
            for (int digit = 1; digit <= highestDigit; ++digit)
                clip_[numbered("n", digit)].arm(Event::click, [this, digit] { n_fun1(digit); });
        });
    }

private:
    /// A digit key. A refused code stays on the display until the next key.
    void n_fun1(int digit) {
        str += std::to_string(digit);
        clip_["txt"].setText(str);
        if (str.size() < keypad_.code.size())
            return;
        // The exchange empties the entry whether or not it matches, so the next key starts afresh.
        // A right code is refused too while the gate does not hold.
        if (std::exchange(str, {}) != keypad_.code || !keypad_.gate.holds())
            return;
        keypad_.opened.set();
        for (int key = 1; key <= highestDigit; ++key)
            clip_[numbered("n", key)].disarm();
        latch_.open();
    }

    /// The clear key.
    void can_fun() {
        str.clear();
        clip_["txt"].setText(str);
    }

    Clip& clip_;
    Keypad keypad_;
    Latch latch_;
    std::string str; ///< the digits typed so far
};

} // namespace

void Keypad::operator()(Prop& prop) const {
    prop.clip.attach<Entry>(prop, *this);
}

} // namespace pellivant::level4

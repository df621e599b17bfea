/*
 * Runs the telephone from dialling to clue. A TapSequence takes the number and sets dialled, the
 * phone rings after a pause, and answering sets answered and swaps the keypad for the clue. Those
 * two flags also let showKeypad resume a call at the stage it had reached.
 */
#include "level3/phone.h"

#include "framework/item.h"
#include "framework/tap_sequence.h"

#include <utility>

namespace pellivant::level3 {
namespace {

constexpr int digitKeys = 10;
constexpr int allKeys = 12;
constexpr int keyAtRest = 1;
constexpr int keyLit = 2;
constexpr int ringing = 2;
constexpr int showingClue = 3;
constexpr Milliseconds callComesAfter = 1000;

class Call {
public:
    Call(Prop& prop, Phone phone) : prop_(prop), clip_(prop.clip), phone_(std::move(phone)) {
        // The constructor's argument has been moved from by now, so the fields are read from
        // phone_.
        TapSequence{.buttons = digitKeys,
                    .code = phone_.number,
                    .gate = phone_.gate,
                    .solved = phone_.dialled,
                    .prefix = "m",
                    .display = "rr.txt",
                    .refused = TapSequence::Refused::isWiped,
                    .respond = [](Clip& key) { key.show(keyLit); },
                    .wiped = [](Clip& key) { key.show(keyAtRest); },
                    .then = [this] { clip_.after(callComesAfter, [this] { ring(); }); }}(prop);
        clip_.script(prop.rest(), [this] { showKeypad(); });
    }

private:
    void showKeypad() {
        // The later stage is tested first, because dialled is still set once the call has been
        // answered.
        if (phone_.answered.isSet())
            showClue();
        else if (prop_.live() && phone_.dialled.isSet())
            ring();
    }

    void ring() {
        clip_["mm"].show(ringing);
        clip_["mm.ps"].arm(Event::click, [this] { on_ps(); });
    }

    /// The answer button.
    void on_ps() {
        phone_.answered.set();
        showClue();
    }

    void showClue() {
        for (const char* part : {"ww", "rr", "ff"})
            clip_[part].setVisible(false);
        // This hides m11 and m12 as well, which the TapSequence, with its ten buttons, does not
        // take as digits.
        for (int number = 1; number <= allKeys; ++number)
            clip_[numbered("m", number)].setVisible(false);
        clip_["mm"].show(showingClue);
        if (prop_.live())
            phone_.clueSeen.set();
    }

    Prop& prop_;
    Clip& clip_;
    Phone phone_;
};

} // namespace

void Phone::operator()(Prop& prop) const {
    prop.clip.attach<Call>(prop, *this);
}

} // namespace pellivant::level3

#include "level3/phone.h"

#include "framework/item.h"

#include <utility>

namespace pellivant::level3 {
namespace {

constexpr int digitKeys = 10; ///< the tenth is 0
constexpr int allKeys = 12;
constexpr int keyAtRest = 1;
constexpr int keyLit = 2;
constexpr int ringing = 2;
constexpr int showingClue = 3;
constexpr Milliseconds callComesAfter = 1000;

class Call {
public:
    Call(Prop& prop, Phone phone) : prop_(prop), clip_(prop.clip), phone_(std::move(phone)) {
        clip_.script(prop.rest(), [this] { showKeypad(); });
    }

private:
    Clip& key(int number) const { return clip_[numbered("m", number)]; }

    void showKeypad() {
        if (phone_.answered.isSet())
            showClue();
        else if (prop_.live() && phone_.dialled.isSet())
            ring();
        else if (prop_.live())
            fun1();
    }

    /// Arms the keys.
    void fun1() {
        for (int number = 1; number <= digitKeys; ++number)
            key(number).arm(Event::click, [this, number] { fun2(number); });
    }

    /// A key. The entry is judged by the length of the keys' names, of which "m10" is the longer.
    void fun2(int number) {
        str += key(number).name();
        key(number).show(keyLit);
        Clip& display = clip_["rr.txt"];
        display.setText(display.text() + std::to_string(number % digitKeys));
        if (str == phone_.number && phone_.gate.holds())
            connect();
        else if (str != phone_.number && str.size() >= phone_.number.size())
            clearEntry();
    }

    void clearEntry() {
        str.clear();
        clip_["rr.txt"].setText("");
        for (int number = 1; number <= digitKeys; ++number)
            key(number).show(keyAtRest);
    }

    void connect() {
        phone_.dialled.set();
        for (int number = 1; number <= digitKeys; ++number)
            key(number).disarm();
        clip_.after(callComesAfter, [this] { ring(); });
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
        for (int number = 1; number <= allKeys; ++number)
            key(number).setVisible(false);
        clip_["mm"].show(showingClue);
        if (prop_.live())
            phone_.clueSeen.set();
    }

    Prop& prop_;
    Clip& clip_;
    Phone phone_;
    std::string str; ///< the names of the keys tapped so far
};

} // namespace

void Phone::operator()(Prop& prop) const {
    prop.clip.attach<Call>(prop, *this);
}

} // namespace pellivant::level3

/*
 * Keeps each tap on ten buttons in one growing list and compares the whole list with the code
 * after every tap. A match while the gate holds turns input off, records the solution and, after a
 * pause, shows the next view.
 */
#include "level2/sequence_pad.h"

#include "framework/level.h"

namespace pellivant::level2 {
namespace {

constexpr int buttons = 10;

class Pad {
public:
    Pad(Prop& prop, SequencePad rules) : prop_(prop), rules_(std::move(rules)) {
        for (int pid = 1; pid <= buttons; ++pid)
            button(pid).on(Event::click, [this, pid] { num_fun(pid); });
    }

private:
    Clip& button(int pid) const { return prop_.clip[numbered("c", pid)]; }

    /// A tap on a button.
    void num_fun(int pid) {
        Clip& flash = button(pid)["cc"];
        flash.show(2);
        flash.after(150, [&flash] { flash.show(1); });
        taps_.push_back(pid);
        check_fun();
    }

    void check_fun() {
        // Nothing here empties the list, so a code of 4, 6 fails after taps 1, 4, 6 as well as
        // after 4, 6, 1.
        if (taps_ != rules_.code || !rules_.gate.holds())
            return;
        prop_.level.DisabledFunc(prop_.clip);
        rules_.solved.set();
        for (int pid = 1; pid <= buttons; ++pid)
            button(pid).disarm();
        prop_.clip.after(400, [this] { prop_.level.clip().show(rules_.leadsTo); });
    }

    Prop& prop_;
    SequencePad rules_;
    std::vector<int> taps_;
};

} // namespace

void SequencePad::operator()(Prop& prop) const {
    prop.clip.attach<Pad>(prop, *this);
}

} // namespace pellivant::level2

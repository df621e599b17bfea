#include "level9/knobs.h"

#include "framework/level.h"

#include <array>
#include <cmath>

namespace pellivant::level9 {
namespace {

constexpr std::array startAngles{160, 100, 60, 140};
constexpr int degreesPerTap = 10;
enum BoxFrame { coinStage = 1, knobStage, openingStage, openStage };

class KnobBox {
public:
    KnobBox(Prop& prop, FlagRef solved) : prop_(prop), solved_(solved) {
        for (std::size_t i = 0; i < startAngles.size(); ++i)
            knob(i).setRotation(startAngles[i]);
        prop.restsOn(openStage, solved);
        prop.at(knobStage, [this] {
            for (std::size_t i = 0; i < startAngles.size(); ++i)
                knob(i).arm(Event::click, [this, i] { mcclick(knob(i)); });
        });
        prop.clip.cast("opening", [this](Clip& opening) {
            opening.script(finalFrame, [this] {
                prop_.level.EnabledFunc(prop_.clip);
                prop_.clip.show(openStage);
            });
        });
    }

private:
    Clip& knob(std::size_t index) const { return prop_.clip[numbered("a", index + 1)]; }

    /// A tap on a knob.
    void mcclick(Clip& tapped) {
        prop_.clip.holdInput(prop_.clip);
        const double turned = std::round(tapped.rotation() + degreesPerTap);
        // The turn that sets every knob upright is recorded as it is made, not when the box has opened.
        const auto upright = [&](std::size_t i) {
            return std::lround(&knob(i) == &tapped ? turned : knob(i).rotation()) % 360 == 0;
        };
        bool solves = true;
        for (std::size_t i = 0; i < startAngles.size(); ++i)
            solves = solves && upright(i);
        if (solves)
            solved_.set();
        tapped.tween({.seconds = 0.3, .rotation = turned}, [this] { endFun(); });
    }

    /// The end of its turn.
    void endFun() {
        prop_.clip.releaseInput(prop_.clip);
        for (std::size_t i = 0; i < startAngles.size(); ++i)
            if (std::lround(knob(i).rotation()) % 360 != 0)
                return;
        prop_.level.DisabledFunc(prop_.clip);
        prop_.clip.after(300, [this] {
            solved_.set();
            prop_.clip.show(openingStage);
        });
    }

    Prop& prop_;
    FlagRef solved_;
};

} // namespace

void Knobs::operator()(Prop& prop) const {
    prop.clip.attach<KnobBox>(prop, solved);
}

} // namespace pellivant::level9

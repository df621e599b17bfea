#include "level9/knobs.h"

#include "framework/level.h"

#include <algorithm>
#include <array>

namespace pellivant::level9 {
namespace {

constexpr std::array startAngles{160, 100, 60, 140};
constexpr int degreesPerTap = 10;
enum BoxFrame { coinStage = 1, knobStage, openingStage, openStage };

class KnobBox {
public:
    KnobBox(Prop& prop, FlagRef solved)
        : prop_(prop), latch_(prop.latch(solved, {.at = knobStage, .to = knobStage})), angles_(startAngles) {
        for (std::size_t i = 0; i < angles_.size(); ++i)
            knob(i).setRotation(angles_[i]);
        prop.restsOn(openStage, solved);
        prop.at(knobStage, [this] {
            for (std::size_t i = 0; i < angles_.size(); ++i)
                knob(i).arm(Event::click, [this, i] { mcclick(i); });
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

    bool upright() const {
        return std::ranges::all_of(angles_, [](int angle) { return angle % 360 == 0; });
    }

    /// A tap on a knob. The turn that sets every knob upright is recorded as it is made, not when the box has opened.
    void mcclick(std::size_t index) {
        prop_.clip.holdInput(prop_.clip);
        angles_[index] += degreesPerTap;
        if (upright())
            latch_.release();
        knob(index).tween({.seconds = 0.3, .rotation = double(angles_[index])}, [this] { endFun(); });
    }

    /// The end of its turn.
    void endFun() {
        prop_.clip.releaseInput(prop_.clip);
        if (!upright())
            return;
        prop_.level.DisabledFunc(prop_.clip);
        prop_.clip.after(300, [this] { prop_.clip.show(openingStage); });
    }

    Prop& prop_;
    Latch latch_;
    std::array<int, startAngles.size()> angles_; ///< in degrees, as the knobs have been turned
};

} // namespace

void Knobs::operator()(Prop& prop) const {
    prop.clip.attach<KnobBox>(prop, solved);
}

} // namespace pellivant::level9

/*
 * Lends a held item to a clip: a drop records the clue, starts the viewer and times the item's
 * return. Drops, frame scripts and the reminder all depend on whether the viewer stands on its
 * first frame. A drop is taken only there, and the viewer's last frame sends it back there, ready
 * for the next one.
 */
#include "level2/viewers.h"

#include "framework/level.h"

namespace pellivant::level2 {
namespace {

constexpr Milliseconds returnFlight = 100;
constexpr int atRest = 1;

} // namespace

void Viewer::operator()(Prop& prop) const {
    Level& level = prop.level;
    Clip& clip = prop.clip;
    const auto shown = [&clip, name = viewer]() -> Clip& { return name.empty() ? clip : clip[name]; };
    // At rest only, so that a slide still fades in while the viewer shows it.
    const Action remind = [&clip, shown, reminder = reminder, seen = seen] {
        clip[reminder].setVisible(seen.isSet() && shown().shows(atRest));
    };
    prop.always(remind);
    const Role plays = [&level, remind](Clip& playing) {
        playing.script("a2", [&level, &playing] { level.DisabledFunc(playing); });
        playing.script(penultimateFrame, [&level, &playing] { level.EnabledFunc(playing); });
        playing.script(finalFrame, [&playing, remind] {
            // Must come before the reminder, which stays hidden unless the viewer is on its rest
            // frame.
            playing.show(atRest);
            remind();
        });
    };
    if (viewer.empty())
        plays(clip);
    else
        clip.cast(viewer, plays);

    const auto look = [&level, &clip, shown, self = *this] {
        if (self.holdsInputUntilBack)
            level.DisabledFunc(clip);
        self.tried.set();
        self.seen.set();
        shown().play("a2");
        clip.after(self.lentFor, [&level] { level.hand.giveBack(); });
        // With lentFor at 1200, the item starts back at 1200 and input returns at 1300, the same
        // delay that is given as rearm below.
        if (self.holdsInputUntilBack)
            clip.after(self.lentFor + returnFlight, [&level, &clip] { level.EnabledFunc(clip); });
    };
    level.hand.accept(clip, {.item = item,
                             .when = [shown] { return shown().shows(atRest); },
                             .effect = look,
                             .lends = true,
                             .rearm = holdsInputUntilBack ? std::optional(lentFor + returnFlight) : std::nullopt});
}

} // namespace pellivant::level2

#include "level2/viewers.h"

#include "framework/level.h"

namespace pellivant::level2 {
namespace {

constexpr Milliseconds lensLentFor = 4000;
constexpr Milliseconds glassLentFor = 1200;
constexpr Milliseconds returnFlight = 100;

} // namespace

void LensViewer::operator()(Prop& prop) const {
    Level& level = prop.level;
    Clip& viewer = prop.clip;
    // At rest only, so that the slide still fades in while the lens shows it.
    prop.always([&viewer, seen = seen] { viewer["afterglow"].setVisible(seen.isSet() && viewer.frame() == 1); });
    prop.playsLocked("a2", penultimateFrame, finalFrame);
    prop.at(finalFrame, [&viewer] { viewer.show(1); });
    // The clue counts as seen from the moment the lens is laid on, so that no end of the application can lose it.
    const auto look = [&level, &viewer, tried = tried, seen = seen] {
        tried.set();
        seen.set();
        viewer.play("a2");
        viewer.after(lensLentFor, [&level] { level.hand.giveBack(); }); // LensFun
    };
    level.hand.accept(viewer, {.item = lens, .effect = look, .lends = true});
}

void GlassViewer::operator()(Prop& prop) const {
    Level& level = prop.level;
    Clip& page = prop.clip;
    const std::string name = numbered("gs", number);
    const Action note = [&page, noted = numbered("noted", number), seen = seen] {
        page[noted].setVisible(seen.isSet());
    };
    prop.always(note);
    page.cast(name, [note](Clip& viewer) {
        viewer.script(finalFrame, [&viewer, note] {
            note();
            viewer.show(1);
        });
    });
    // Seen from the moment the glass is laid on, as the lens; the note appears once the glass has shown it.
    const auto look = [&level, &page, name, tried = tried, seen = seen] {
        level.DisabledFunc(page);
        tried.set();
        seen.set();
        page[name].play("a2");
        page.after(glassLentFor, [&level] { level.hand.giveBack(); }); // GlassFun
        page.after(glassLentFor + returnFlight, [&level, &page] { level.EnabledFunc(page); });
    };
    level.hand.accept(page, {.item = glass,
                             .when = [&page, name] { return page[name].shows("a1"); },
                             .effect = look,
                             .lends = true,
                             .rearm = glassLentFor + returnFlight});
}

} // namespace pellivant::level2

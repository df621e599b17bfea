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
    prop.always([&viewer, seen = seen] { viewer["afterglow"].setVisible(seen.isSet()); });
    prop.playsLocked("a2", penultimateFrame, finalFrame);
    // Before input is back, so that leaving at once cannot lose the clue.
    prop.at(penultimateFrame, [seen = seen] { seen.set(); });
    prop.at(finalFrame, [&viewer] { viewer.show(1); });
    const auto look = [&level, &viewer, tried = tried] {
        tried.set();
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
    page.cast(name, [note, seen = seen](Clip& viewer) {
        viewer.script(finalFrame, [&viewer, note, seen] {
            seen.set();
            note();
            viewer.show(1);
        });
    });
    const auto look = [&level, &page, name, tried = tried] {
        level.DisabledFunc(page);
        tried.set();
        page[name].play("a2");
        page.after(glassLentFor, [&level] { level.hand.giveBack(); }); // GlassFun
        page.after(glassLentFor + returnFlight, [&level, &page] { level.releaseInput(page); });
    };
    level.hand.accept(page, {.item = glass,
                             .when = [&page, name] { return page[name].shows("a1"); },
                             .effect = look,
                             .lends = true,
                             .rearm = glassLentFor + returnFlight});
}

} // namespace pellivant::level2

#include "level1/bulb_light.h"

#include "framework/level.h"
#include "framework/mechanisms.h"

namespace pellivant::level1 {

void BulbLight::operator()(Prop& prop) const {
    Clip& clip = prop.clip;
    if (lit.isSet()) {
        clip.script(prop.rest(), [&clip] {
            clip["bulb1"].show(finalFrame);
            clip["stream"].setVisible(false);
            clip["wheel"].show(1);
        });
        Offer{"bulb1", item}(prop);
        return;
    }
    // It lights up in its socket, and is said to be too hot to take until the close-up is shown again.
    prop.at(prop.rest(), [&clip, lit = lit] {
        clip["hot"].setVisible(true);
        Clip& bulb = clip["bulb1"];
        bulb.script(finalFrame, [lit] { lit.set(); });
        bulb.play(2);
    });
}

} // namespace pellivant::level1

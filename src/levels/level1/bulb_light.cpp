#include "level1/bulb_light.h"

#include "framework/level.h"
#include "framework/mechanisms.h"

namespace pellivant::level1 {

void BulbLight::operator()(Prop& prop) const {
    Clip& clip = prop.clip;
    if (lit.isSet()) {
        clip.script(prop.rest(), [&clip] { clip["bulb1"].show(finalFrame); });
        Offer{"bulb1", item}(prop);
        return;
    }
    // It lights up in its socket. Only its last frame, where it has come loose and cooled, is found on later visits.
    prop.at(prop.rest(), [&clip, lit = lit] {
        clip["hot"].setVisible(true);
        Clip& bulb = clip["bulb1"];
        bulb.script(penultimateFrame, [&bulb, lit] {
            bulb.stop();
            lit.set();
        });
        bulb.play(2);
    });
}

} // namespace pellivant::level1

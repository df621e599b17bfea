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
    prop.at(prop.rest(), [&clip, lit = lit] {
        clip["hot"].setVisible(true);
        clip["bulb1"].script(finalFrame, [lit] { lit.set(); });
        clip["bulb1"].play(2);
    });
}

} // namespace pellivant::level1

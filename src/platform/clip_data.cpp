/*
 * Tests a point against the solid box, and only inside it against the finer shape, which is read
 * once and kept.
 */
#include "platform/clip_data.h"

#include "platform/files.h"

namespace pellivant {

bool Picture::covers(Point point) const {
    if (!solid.contains(point))
        return false;
    if (shapeFile.empty())
        return true;
    if (!shape_)
        shape_ = Shape::fromBytes(readFile(shapeFile).value_or(""));
    return shape_->covers((point.x - box.x) / box.width, (point.y - box.y) / box.height);
}

} // namespace pellivant

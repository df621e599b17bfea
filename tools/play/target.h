#pragma once

#include "platform/stage.h"

#include <optional>
#include <string>
#include <vector>

namespace pellivant::inline scripting {

/// This clip and all that it holds, topmost first.
std::vector<Clip*> everyClip(Clip& top);

/// What a script points at: "X,Y", or names joined by dots, of which the last is the object and each earlier one some
/// ancestor of it.
class Target {
public:
    explicit Target(std::string text);

    const std::string& text() const { return text_; }
    const std::optional<Point>& point() const { return point_; }
    bool names(const Clip& clip) const;
    /// Topmost first.
    std::vector<Clip*> matches(const Stage& stage) const;
    /// The match to look at: a visible one before a hidden one, then the one with the fewest ancestors. Null if none.
    Clip* best(const Stage& stage) const;
    /// The point, or the centre of the best match.
    Point destination(const Stage& stage) const;

private:
    std::string text_;
    std::optional<Point> point_;
    std::vector<std::string> names_;
};

} // namespace pellivant::inline scripting

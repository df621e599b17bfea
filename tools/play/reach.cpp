/*
 * Finds a pixel on which a press gets through to a wanted clip, by asking the stage what lies at
 * one point after another. Clips come in topmost first; each is checked for what rules it out as a
 * whole, then a grid over its visible part is searched. When that fails, the same checks supply
 * the wording of the reason. Nothing is remembered between calls, so a result holds only while the
 * stage stays as it is.
 */
#include "play/reach.h"

#include <bit>
#include <cmath>
#include <sstream>

namespace pellivant::inline scripting {
namespace {

/// What rules a press out wherever it lands, or nothing.
const char* obstacle(const Clip& clip) {
    if (!clip.shown())
        return "is hidden";
    // An ancestor can rule the clip out as well as the clip itself, so the walk goes up to the
    // root.
    for (const Clip* part = &clip; part; part = part->parent()) {
        if (part->alpha() <= 0)
            return "is hidden";
        if (part->input() == Input::off)
            return "cannot be pressed: input is off";
    }
    const Rect box = clip.bounds();
    if (box.empty())
        return "is hidden: nothing of it is drawn";
    return box.overlaps(stageRect) ? nullptr : "is off the screen";
}

enum class Hit {
    none,
    shared, ///< it reaches the clip, but sets off a handler of something in it as well
    clean,
};

// Walks up from whatever the stage picks at the point. Meeting `clip` on the way means that the
// press reaches it; running out of parents means that something else is on top. A clip without a
// handler of its own is never `shared`, whatever is armed inside it.
Hit tryPress(const Clip& clip, Point at) {
    if (!clip.covers(at)) // much cheaper than asking the whole stage
        return Hit::none;
    bool armedBelow = false;
    for (const Clip* part = clip.stage().pick(at); part; part = part->parent()) {
        if (part == &clip)
            return armedBelow && clip.hasPointerHandler() ? Hit::shared : Hit::clean;
        armedBelow = armedBelow || part->hasPointerHandler();
    }
    return Hit::none;
}

/// Tries a grid over the box, in square rings from its centre outwards.
std::optional<Point> searchGrid(const Clip& clip, const Screen& screen, const Rect& box, double spacing) {
    // A box of 100 by 40 at a spacing of 8 gives 6 columns and 3 rows on either side of the
    // centre.
    const int columns = static_cast<int>(std::lround(box.width / 2 / spacing));
    const int rows = static_cast<int>(std::lround(box.height / 2 / spacing));
    std::optional<Point> shared;
    for (int ring = 0; ring <= std::max(columns, rows); ++ring) {
        for (int row = -std::min(ring, rows); row <= std::min(ring, rows); ++row) {
            // The top and bottom rows of a ring are walked in full, the others only at their two
            // ends. Ring 0 counts as a full row, which keeps the step from being 0.
            for (int column = -ring; column <= ring; column += std::abs(row) == ring ? 1 : 2 * ring) {
                if (std::abs(column) > columns)
                    continue;
                // Snapped before the test, so that the point tried is the one that a finger would
                // hit.
                const Point at = screen.snap(box.centre() + Point{column * spacing, row * spacing});
                const Hit hit = tryPress(clip, at);
                if (hit == Hit::clean)
                    return at;
                // Kept in case no point of this grid is clean.
                if (hit == Hit::shared && !shared)
                    shared = at;
            }
        }
    }
    return shared;
}

/// Nearly always the centre will do, so the grid starts coarse and is refined only as far as need be.
std::optional<Point> pressPoint(const Clip& clip, const Screen& screen, Search search) {
    if (obstacle(clip))
        return std::nullopt;
    const Rect box = clip.bounds().intersection(stageRect);
    // A longer side of 100 gives 6, rounded up to 8, so a thorough search goes through 8, 4, 2 and
    // 1. A side under 16 starts at 1, because `bit_ceil(0)` is 1.
    const unsigned coarsest = std::bit_ceil(static_cast<unsigned>(std::max(box.width, box.height) / 16));
    const unsigned finest = search == Search::quick ? coarsest : 1;
    // A shared point ends the search too: no finer grid is then tried for a clean one.
    for (unsigned spacing = coarsest; spacing >= finest; spacing /= 2)
        if (const auto at = searchGrid(clip, screen, box, spacing))
            return at;
    return std::nullopt;
}

std::optional<Reach> firstInReach(const Handset& handset, const std::vector<Clip*>& clips, bool withHandler) {
    for (Clip* clip : clips)
        if (clip->hasPointerHandler() == withHandler)
            if (const auto at = pressPoint(*clip, handset.screen(), Search::thorough))
                return Reach{clip, *at};
    return std::nullopt;
}

} // namespace

std::optional<Reach> reach(const Handset& handset, const Target& target) {
    const std::vector<Clip*> clips = target.matches(handset.stage());
    const auto armed = firstInReach(handset, clips, true);
    return armed ? armed : firstInReach(handset, clips, false);
}

std::string whyOutOfReach(const Handset& handset, const Target& target) {
    const Clip* clip = target.best(handset.stage());
    if (!clip)
        return "there is no '" + target.text() + "'" + (handset.level() ? " on " + handset.label() : "");
    if (const char* why = obstacle(*clip))
        return "'" + target.text() + "' " + why;
    // The obstacle check has passed, so part of the box is on the stage and has a centre to ask
    // about.
    const Clip* cover = handset.stage().pick(clip->bounds().intersection(stageRect).centre());
    return "'" + target.text() + "' is covered" + (cover ? " by '" + cover->path() + "'" : "");
}

bool isArmed(const Handset& handset, const Target& target) {
    // A target given as a point has no names and so matches no clip; it is tested below by what
    // lies under it.
    if (!target.point())
        return firstInReach(handset, target.matches(handset.stage()), true).has_value();
    for (const Clip* clip = handset.stage().pick(handset.screen().snap(*target.point())); clip; clip = clip->parent())
        if (clip->hasPointerHandler())
            return true;
    return false;
}

std::vector<Reach> armedTargets(const Handset& handset, Search search) {
    std::vector<Reach> found;
    for (Clip* clip : everyClip(handset.stage().root()))
        if (clip->hasPointerHandler())
            if (const auto at = pressPoint(*clip, handset.screen(), search))
                found.push_back({clip, *at});
    return found;
}

std::string nameOf(const Handset& handset, const Reach& reach) {
    if (reach.clip->name().empty())
        return (std::ostringstream() << reach.at.x << ',' << reach.at.y).str();
    const Clip* level = handset.level() ? &handset.level()->clip() : nullptr;
    std::string name = reach.clip->name();
    // Unnamed ancestors are left out, which `Target::names` allows for. A `door` in an unnamed
    // clip in `hall` becomes `hall.door`.
    for (const Clip* above = reach.clip->parent(); above && above != level && above != &handset.shellClip();
         above = above->parent())
        if (!above->name().empty())
            name.insert(0, above->name() + ".");
    return name;
}

} // namespace pellivant::inline scripting

/*
 * Resolves what a script points at, either a fixed point or a dotted name, against the clips now
 * on the stage. The text is parsed once, on construction; the clips are looked up afresh in each
 * call.
 */
#include "play/target.h"

#include "play/words.h"

#include <algorithm>
#include <sstream>

namespace pellivant::inline scripting {
namespace {

// A parent goes in before its children, so reversing the list puts what is drawn last in front.
void collect(Clip& clip, std::vector<Clip*>& backToFront) {
    backToFront.push_back(&clip);
    for (Clip* child : clip.children())
        collect(*child, backToFront);
}

int ancestorCount(const Clip& clip) {
    return clip.parent() ? 1 + ancestorCount(*clip.parent()) : 0;
}

} // namespace

std::vector<Clip*> everyClip(Clip& top) {
    std::vector<Clip*> clips;
    collect(top, clips);
    std::ranges::reverse(clips);
    return clips;
}

Target::Target(std::string text) : text_(std::move(text)), point_(parsePoint(text_)) {
    if (point_)
        return;
    // The added dot makes an empty last name show up: `hall.` yields `hall` and an empty name, and
    // is refused.
    std::istringstream dotted(text_ + '.');
    for (std::string name; std::getline(dotted, name, '.');)
        names_.push_back(name);
    if (text_.find(',') != std::string::npos || std::ranges::count(names_, "") > 0)
        throw Refusal("'" + text_ + "' is neither X,Y nor names joined by dots");
}

// Matches from the last name upwards and may skip ancestors: `hall.door` fits a `door` in a
// `frame` in a `hall`. Without names, as for a point, nothing fits.
bool Target::names(const Clip& clip) const {
    auto name = names_.rbegin();
    if (name == names_.rend() || *name++ != clip.name())
        return false;
    for (const Clip* above = clip.parent(); above && name != names_.rend(); above = above->parent())
        if (above->name() == *name)
            ++name;
    return name == names_.rend();
}

std::vector<Clip*> Target::matches(const Stage& stage) const {
    std::vector<Clip*> clips = everyClip(stage.root());
    std::erase_if(clips, [this](const Clip* clip) { return !names(*clip); });
    return clips;
}

Clip* Target::best(const Stage& stage) const {
    const std::vector<Clip*> clips = matches(stage);
    // False sorts before true, so shown clips win. Among equals `min_element` keeps the first,
    // which is the topmost.
    const auto rank = [](const Clip* clip) { return std::pair(!clip->shown(), ancestorCount(*clip)); };
    return clips.empty() ? nullptr : *std::ranges::min_element(clips, {}, rank);
}

Point Target::destination(const Stage& stage) const {
    if (point_)
        return *point_;
    const Clip* clip = best(stage);
    if (!clip)
        throw Refusal("there is no '" + text_ + "'");
    const Rect box = clip->bounds();
    return box.empty() ? clip->toStage(Point{}) : box.centre();
}

} // namespace pellivant::inline scripting

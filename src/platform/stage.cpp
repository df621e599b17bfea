/*
 * Carries pointer input and passing time into the tree of clips, and reads back from it what to
 * paint, which cursor to show and which pictures to load ahead. Each pointer call first stirs the
 * scheduler and moves a dragged clip, then picks the target, so that the pick sees the clip where
 * it now is. Events climb from the target through its parents.
 */
#include "platform/stage.h"

#include <map>
#include <unordered_set>

namespace pellivant {
namespace {

// The innermost clip that holds both, or null if either is null. A press on one child and a
// release on its sibling thus meet in their parent.
Clip* commonAncestor(Clip* a, const Clip* b) {
    for (; a; a = a->parent())
        for (const Clip* other = b; other; other = other->parent())
            if (other == a)
                return a;
    return nullptr;
}

void collect(Clip& clip, std::vector<Clip*>& clips) {
    clips.push_back(&clip);
    for (Clip* child : clip.children())
        collect(*child, clips);
}

/// What a layer would show, its clip on the frame that it was last taken down on, or else the frame it starts on.
void collect(const Layer& layer, const std::map<const Layer*, int>& lastShown, std::vector<const Picture*>& pictures) {
    // The layer's own picture counts even if the layer is hidden; only the clip inside a hidden
    // layer is passed over.
    if (layer.picture && !layer.picture->texture.empty())
        pictures.push_back(layer.picture);
    if (layer.clip && !layer.hidden) {
        const auto shown = lastShown.find(&layer);
        const int frame = shown != lastShown.end() ? shown->second : layer.startFrame;
        for (const Layer& inner : layer.clip->layers)
            if (inner.standsOn(frame))
                collect(inner, lastShown, pictures);
    }
}

} // namespace

// The root clip receives a stage that is still being built: the scheduler, tweens and `rootData_`
// exist already, but the members declared after `root_` do not.
Stage::Stage() : root_(std::make_shared<Clip>(*this, rootData_, nullptr)) {
    root_->started_ = true;
}

Clip* Stage::pick(Point at) const {
    return stageRect.contains(at) ? root_->pick(at, false) : nullptr;
}

void Stage::bubble(Event event, Clip* target) {
    for (; target; target = target->parent())
        target->fire(event);
}

void Stage::pointerDown(Point at) {
    scheduler_.stir();
    pointer_ = at;
    followPointer();
    Clip* target = pick(at);
    pressed_ = target ? ClipRef(*target) : ClipRef();
    bubble(Event::press, target);
}

void Stage::pointerMove(Point to) {
    scheduler_.stir();
    pointer_ = to;
    followPointer();
    bubble(Event::move, pick(to));
}

void Stage::pointerUp(Point at) {
    scheduler_.stir();
    pointer_ = at;
    followPointer();
    Clip* target = pick(at);
    // Settled before any handler runs, since a handler may change the tree. The exchange also ends
    // the press, so that one press cannot count for two clicks.
    Clip* clicked = commonAncestor(target, std::exchange(pressed_, {}).get());
    bubble(Event::release, target);
    std::vector<Clip*> everyone;
    // The clips are listed before the first of them is told, so handlers that add or remove
    // children do not disturb the walk through the tree.
    collect(*root_, everyone);
    for (Clip* clip : everyone)
        clip->fire(Event::releaseAnywhere);
    bubble(Event::click, clicked);
}

void Stage::pointerLost() {
    // With no pressed clip, `commonAncestor` finds nothing and `pointerUp` fires its releases
    // without a click.
    pressed_ = {};
    pointerUp(pointer_);
}

void Stage::followPointer() {
    // The offset is added in the coordinates of the clip's parent, the ones it is moved in.
    if (dragged_)
        dragged_->moveTo(dragged_->parent()->pointer() + dragOffset_);
}

Cursor Stage::cursor() const {
    if (pointerHider_)
        return Cursor::hidden;
    for (const Clip* clip = pick(pointer_); clip; clip = clip->parent())
        if (clip->handCursor())
            return Cursor::hand;
    return Cursor::arrow;
}

void Stage::advance(Milliseconds time) {
    discarded_.clear(); // no handler of theirs can still be running
    // Fixed before the loop, because `now()` moves on as things fire.
    const Milliseconds end = now() + time;
    while (scheduler_.fireNext(end, [this] { tweens_.update(); })) {
    }
}

std::optional<Milliseconds> Stage::timeToNext() const {
    return tweens_.any() ? 0 : scheduler_.timeToNext();
}

void Stage::forget(const Clip& clip) {
    tweens_.stopAllOf(clip);
    scheduler_.clearAllOf(&clip);
}

DrawList Stage::drawList() const {
    DrawList list;
    root_->paint(list, {});
    return list;
}

std::vector<const Picture*> Stage::upcomingPictures() const {
    std::vector<Clip*> everyone;
    collect(*root_, everyone);
    std::vector<const Picture*> pictures;
    for (Clip* clip : everyone) {
        // Keyframes tell an animation from a clip whose frames are whole screens.
        const auto& layers = clip->data_.layers;
        if (!clip->shown() || std::ranges::none_of(layers, [](const Layer& layer) { return !layer.motion.empty(); }))
            continue;
        const auto& lastShown = clip->broughtOn().lastShown_;
        // Layers that end on this frame or earlier are left out. On frame 5, one that lasts until
        // 9 counts even if it only starts on 7.
        for (const Layer& layer : layers)
            if (layer.last > clip->frame())
                collect(layer, lastShown, pictures);
    }
    // What stands on this frame too may be hidden now, like the arrows in a close-up.
    for (Clip* clip : everyone) {
        if (!clip->shown())
            continue;
        const auto& lastShown = clip->broughtOn().lastShown_;
        for (const int frame : clip->nextFrames_)
            for (const Layer& layer : clip->data_.layers)
                if (layer.standsOn(frame))
                    collect(layer, lastShown, pictures);
    }
    std::unordered_set<const Picture*> seen;
    // Keeps the first mention of each picture, and with it the order of likelihood. The set is
    // captured by reference so that it is shared by all copies of the predicate.
    std::erase_if(pictures, [&](const Picture* picture) { return !seen.insert(picture).second; });
    return pictures;
}

} // namespace pellivant

#include "play/finger.h"

#include "play/reach.h"

namespace pellivant::inline scripting {
namespace {

constexpr Milliseconds patience = 60'000;
constexpr int dragFrames = 8;
constexpr Rect stripWindow{0, 66, 82, 348};
/// More steps than any strip is long, in case its arrows keep overshooting.
constexpr int mostScrolls = 12;

/// The inventory icon that the clip is, or is part of.
const Clip* iconOf(const Clip* clip) {
    static const Target slots("pannals.content");
    for (; clip && clip->parent(); clip = clip->parent())
        if (clip->name().starts_with("md") && slots.names(*clip->parent()))
            return clip;
    return nullptr;
}

} // namespace

void Finger::press(const Target& target) {
    if (const auto& point = target.point()) {
        if (!stageRect.contains(*point))
            throw Refusal(target.text() + " is off the screen");
        handset_.press(*point);
        return;
    }
    auto found = reach(handset_, target);
    if (!found) {
        scrollTo(target);
        found = reach(handset_, target);
    }
    if (!found)
        throw Refusal(whyOutOfReach(handset_, target));
    handset_.press(found->at);
}

void Finger::tap(const Target& target) {
    press(target);
    handset_.release();
}

void Finger::drag(const Target& from, const Target& to) {
    carry(from, to);
    handset_.release();
}

void Finger::carry(const Target& from, const Target& to) {
    // The destination is taken before anything moves: it may hold the dragged thing, and would run ahead of it.
    scrollTo(to);
    scrollTo(from);
    const Point end = to.destination(handset_.stage());
    press(from);
    const Point start = handset_.aim();
    for (int left = dragFrames - 1; left >= 0; --left) {
        handset_.move(end + (start - end) * (static_cast<double>(left) / dragFrames));
        handset_.pass(frameTime); // also after the last move, for what follows the pointer once a frame
    }
}

/// Does nothing unless the target is a held icon beyond the strip's window. One that is not held is parked sideways.
void Finger::scrollTo(const Target& target) {
    for (int scrolls = 0; scrolls < mostScrolls; ++scrolls) {
        const Clip* icon = iconOf(target.best(handset_.stage()));
        if (!icon || !icon->shown())
            return;
        const Point centre = icon->bounds().centre();
        if (stripWindow.contains(centre) || !stripWindow.contains({centre.x, stripWindow.y}))
            return;
        const auto arrow = reach(handset_, Target(centre.y < stripWindow.y ? "pannals.Down_Arr" : "pannals.Up_Arr"));
        if (!arrow)
            return;
        handset_.press(arrow->at);
        handset_.release();
        if (handset_.inputOn()) // a strip that moves turns input off
            return;
        waitUntil([](const Handset& handset) { return Verdict{handset.inputOn(), "the strip is still scrolling"}; });
    }
}

void Finger::waitUntil(const Condition& condition) {
    const Stage& stage = handset_.stage();
    const Milliseconds deadline = stage.now() + patience;
    for (Verdict verdict = condition(handset_); !verdict.holds; verdict = condition(handset_)) {
        if (stage.now() >= deadline)
            throw Refusal("after 60 s, " + verdict.found);
        // A clip with a faster rate of its own must not slip a frame past the condition.
        const Milliseconds next = stage.timeToNext().value_or(0);
        handset_.pass(next > 0 ? std::clamp(next, 1.0, frameTime) : frameTime);
    }
}

void Finger::settle() {
    waitUntil([](const Handset& handset) {
        if (!handset.inputOn())
            return Verdict{false, "input is still off"};
        return Verdict{!handset.stage().busy(), "something is still under way"};
    });
}

} // namespace pellivant::inline scripting

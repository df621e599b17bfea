/*
 * Moves, scales and turns clips over time. Each tween records the clip's starting state and a
 * timer for its end; update places it in between by the elapsed share, and the timer sets the
 * exact final state. Entries stay in starting order, so a younger tween is applied last.
 */
#include "platform/tweens.h"

#include <algorithm>
#include <memory>

namespace pellivant {
namespace {

double eased(Tween::Ease ease, double progress) {
    // A late frame must not overshoot: at 1.5, quadraticOut would fall back to 0.75.
    if (progress >= 1)
        return 1;
    switch (ease) {
    case Tween::Ease::quadraticOut:
        return progress * (2 - progress);
    case Tween::Ease::sineIn:
        return 1 - std::cos(progress * std::numbers::pi / 2);
    case Tween::Ease::linear:
        break;
    }
    return progress;
}

} // namespace

void Tweens::Running::apply(double progress) const {
    const double share = eased(tween.ease, progress);
    if (tween.to)
        clip->moveTo({std::lerp(position.x, tween.to->x, share), std::lerp(position.y, tween.to->y, share)});
    if (tween.scale)
        clip->setScale(std::lerp(scale, *tween.scale, share));
    if (tween.rotation)
        clip->setRotation(std::lerp(rotation, *tween.rotation, share));
}

void Tweens::start(Clip& clip, Tween tween, Action done) {
    if (tween.by)
        tween.to = clip.position() + *tween.by;
    // The callback needs its own timer's id, which is known only once after has returned, hence
    // the shared slot.
    const auto end = std::make_shared<TimerId>();
    *end = clip.after(tween.seconds * 1000, [this, end, done = std::move(done)] {
        const auto finished = std::ranges::find(running_, *end, &Running::end);
        finished->apply(1);
        // Erased before done runs, so that done can start further tweens.
        running_.erase(finished);
        if (done)
            done();
    });
    running_.push_back({&clip, tween, clip.position(), clip.scale(), clip.rotation(), scheduler_.now(), *end});
}

void Tweens::stopAllOf(const Clip& clip) {
    std::erase_if(running_, [&](const Running& running) {
        // A timer left running would look for an entry that is gone.
        if (running.clip == &clip)
            scheduler_.clear(running.end);
        return running.clip == &clip;
    });
}

void Tweens::update() const {
    // Tweens without a duration are left to their timer, which avoids dividing by zero.
    for (const Running& running : running_)
        if (running.tween.seconds > 0)
            running.apply((scheduler_.now() - running.since) / (running.tween.seconds * 1000));
}

} // namespace pellivant

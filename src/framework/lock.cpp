#include "framework/lock.h"

#include "framework/level.h"

#include <utility>

namespace pellivant {

Lock::Lock(Prop& prop, LockTerms terms)
    : terms_(std::move(terms)), latch_(prop.latch(terms_.relocks ? FlagRef() : terms_.solved, terms_.opening)) {
    if (terms_.wearsSign)
        showClueSign(prop, terms_.gate);
}

void Lock::whenWaiting(Action arm) {
    latch_.whenWaiting([this, arm = std::move(arm)] {
        controls_.clear();
        arm();
    });
}

Clip& Lock::control(Clip& clip) {
    controls_.emplace_back(clip);
    return clip;
}

void Lock::giveWay() {
    for (const ClipRef& control : std::exchange(controls_, {}))
        if (control)
            control->disarm();
    if (terms_.relocks) // the latch holds no flag then
        terms_.solved.set();
    if (terms_.pause)
        latch_.solve(*terms_.pause);
    else
        latch_.open();
    if (terms_.then)
        terms_.then();
}

void showClueSign(Prop& prop, const Condition& gate) {
    if (prop.live() && gate.asks())
        prop.level.noteGatedLock(prop.clip, gate);
    if (!gate.asks() || !prop.clip.declares("sign"))
        return;
    const auto show = [&clip = prop.clip, gate] {
        if (Clip* sign = clip.find("sign"))
            sign->show(gate.holds() ? 2 : 1);
    };
    prop.always(show);
    // A clue may also be seen while the lock is in view, in the same close-up or on a page over it.
    prop.clip.checkEvery(frameTime, show);
}

} // namespace pellivant

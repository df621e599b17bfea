#include "framework/lock.h"

#include <utility>

namespace pellivant {

Lock::Lock(Prop& prop, LockTerms terms)
    : prop_(prop), terms_(std::move(terms)),
      latch_(prop.latch(terms_.relocks ? FlagRef() : terms_.solved, terms_.opening)) {}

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

} // namespace pellivant

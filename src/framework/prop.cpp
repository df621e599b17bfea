/*
 * Turns a story, a list of mechanisms, into frame scripts on one clip and carries out the openings
 * they ask for. `tell` runs the mechanisms in order; `latch` takes the current resting frame as
 * the place to wait and moves it to the opened one, so each stage builds on those told before it.
 * On frame 1 `restore` finds the stage again from the flags. An opening is a release, which sets
 * the flag and runs what hangs on it, then a move of the clip or the level.
 */
#include "framework/prop.h"

#include "framework/item.h"
#include "framework/level.h"

namespace pellivant {

bool Latch::waiting() const {
    return prop_->clip.frame() == at_ && !done_.isSet() && (!previous_.exists() || previous_.isSet());
}

void Latch::whenWaiting(Action arm) const {
    if (!prop_->live())
        return;
    // Another script of the same frame may have moved the clip on, as `restore` does on frame 1,
    // hence the check before arming.
    prop_->clip.script(at_, [latch = *this, arm] {
        if (latch.waiting())
            arm();
    });
    prop_->waiters_.emplace_back(*this, std::move(arm));
}

void Latch::release() const {
    done_.set();
    prop_->level.inventory.removeSpent();
    for (const auto& [frame, action] : prop_->released_)
        if (frame == to_)
            action();
}

void Latch::move() const {
    if (!leadsTo_.empty()) {
        prop_->level.EnabledFunc(prop_->clip);
        prop_->level.clip().show(leadsTo_);
        return;
    }
    if (prop_->clip.frame() != to_) {
        prop_->clip.play(from_);
        return;
    }
    // No script runs for a clip that stays where it is, so the next stage is armed from here.
    prop_->level.EnabledFunc(prop_->clip);
    // A latch without a flag is passed over: nothing would mark it as done, so it could be armed
    // again as soon as it gave way.
    for (const auto& [latch, arm] : prop_->waiters_)
        if (latch.done_.exists() && latch.waiting())
            arm();
}

void Latch::open() const {
    release();
    move();
}

void Latch::solve(Milliseconds pause) const {
    solve(pause, prop_->level.style.solvingLocksInput);
}

void Latch::solve(Milliseconds pause, bool locksInput) const {
    if (locksInput)
        prop_->level.DisabledFunc(prop_->clip);
    // The flag is set before the pause, so leaving during it loses only the move.
    release();
    prop_->clip.after(pause, [latch = *this] { latch.move(); });
}

void Prop::tell(Level& level, Clip& clip, Kind kind, const Story& story) {
    Prop& prop = clip.attach<Prop>(level, clip, kind);
    if (kind == Kind::roomCopy)
        clip.setInput(Input::armedOnly);
    clip.onArrival([&prop] {
        for (const Action& action : prop.always_)
            action();
    });
    clip.script(1, [&prop] { prop.restore(); });
    for (const Mechanism& mechanism : story)
        mechanism(prop);
}

void Prop::restore() {
    // Backwards, so the stage told last wins: if frames 5 and 9 both hold, 9 is shown. If none
    // holds, the clip stays on 1.
    for (auto resting = restingFrames_.rbegin(); resting != restingFrames_.rend(); ++resting) {
        if (resting->second.holds()) {
            clip.show(resting->first);
            return;
        }
    }
}

Latch Prop::latch(FlagRef done, const Opening& opening) {
    Latch latch;
    latch.prop_ = this;
    latch.done_ = done;
    latch.previous_ = restingLatch_;
    latch.at_ = clip.numberOf(opening.at.value_or(rest_));
    latch.leadsTo_ = opening.leadsTo;
    if (!latch.leadsTo_.empty()) {
        if (live())
            level.clip().mayGoTo(latch.leadsTo_);
        latch.from_ = latch.to_ = latch.at_;
        restingLatch_ = done;
        // Found solved, as a game saved on its way out may be, it goes on to where it leads.
        at(latch.at_, [this, done, leadsTo = opening.leadsTo] {
            if (done.isSet())
                level.clip().show(leadsTo);
        });
        return latch;
    }
    latch.to_ = clip.numberOf(opening.to);
    // From 1 to 10 it plays from 2, with input back on at 9 by default. From 9 to 10 there is
    // nothing to play through, and input comes back on 10 itself.
    latch.from_ = clip.numberOf(opening.from.value_or(std::min(latch.at_ + 1, latch.to_)));
    if (latch.from_ == latch.to_) {
        clip.stopAt(latch.to_);
        clip.script(latch.to_, [this] { level.EnabledFunc(clip); });
    } else {
        playsLocked(latch.from_, opening.inputOn.value_or(std::max(latch.to_ - 1, latch.from_ + 1)), latch.to_);
    }
    restsOn(latch.to_, live() || opening.showsInRoom ? Condition(done) : never());
    // Where the clip opens without changing frame, the frame cannot tell two stages apart, so the
    // next latch also waits for this flag.
    restingLatch_ = latch.to_ == latch.at_ ? done : FlagRef();
    return latch;
}

void Prop::restsOn(const Frame& frame, Condition when) {
    rest_ = clip.numberOf(frame);
    restingFrames_.emplace_back(rest_, std::move(when));
}

void Prop::playsLocked(const Frame& from, const Frame& inputOn, const Frame& to) {
    at(from, [this] { level.DisabledFunc(clip); });
    at(inputOn, [this] { level.EnabledFunc(clip); });
    clip.stopAt(to);
}

void Prop::whenReleased(const Frame& frame, Action action) {
    if (live())
        released_.emplace_back(clip.numberOf(frame), std::move(action));
}

void Prop::interlude(const std::string& prefix, std::size_t number) {
    const int last = endOfStretch(clip, prefix, number);
    playsLocked(numbered(prefix, number), last - 1, last);
    at(last, [this, rest = rest_] { clip.show(rest); });
}

int endOfStretch(const Clip& clip, const std::string& prefix, std::size_t number) {
    // With `d1` on frame 20 and `d2` on 30, the first stretch ends on 29; the last one runs to the
    // end of the clip.
    const std::string next = numbered(prefix, number + 1);
    return clip.hasLabel(next) ? clip.numberOf(next) - 1 : clip.length();
}

void Prop::cast(const std::string& childName, Story story) {
    // The kind is copied now, because `alsoInRoom` puts it back once the mechanism has run.
    clip.cast(childName,
              [this, kind = kind_, story = std::move(story)](Clip& part) { tell(level, part, kind, story); });
}

void Prop::at(const Frame& frame, Action action) {
    if (live())
        clip.script(frame, std::move(action));
}

Mechanism alsoInRoom(Mechanism mechanism) {
    return [mechanism = std::move(mechanism)](Prop& prop) {
        const Prop::Kind kind = std::exchange(prop.kind_, Prop::Kind::live);
        mechanism(prop);
        prop.kind_ = kind;
    };
}

Mechanism within(std::string child, Story story) {
    return [child = std::move(child), story = std::move(story)](Prop& prop) { prop.cast(child, story); };
}

} // namespace pellivant

/*
 * Keeps the waiting timers in a plain list in order of age and searches it for the earliest each
 * time. A caller repeats `fireNext` with the same time until it returns false, which is when the
 * clock reaches that time. An ordinary timer that fires marks all entries as stirred, and that
 * mark decides whether a lazy one runs or lets its moment pass.
 */
#include "platform/scheduler.h"

#include <algorithm>

namespace pellivant {
namespace {

/// Thirty frames must make a second, whatever the rounding.
constexpr Milliseconds tolerance = 1e-4;

} // namespace

TimerId Scheduler::start(Timer timer) {
    entries_.push_back({++lastId_, now_ + timer.delay, std::move(timer)});
    return lastId_;
}

void Scheduler::clear(TimerId id) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.id == id; });
}

void Scheduler::clearAllOf(const void* owner) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.timer.owner == owner; });
}

// Only the due time changes. The entry stays where it is in the list, since that place settles
// ties.
void Scheduler::shift(TimerId id, Milliseconds by) {
    if (const auto entry = std::ranges::find(entries_, id, &Entry::id); entry != entries_.end())
        entry->due += by;
}

void Scheduler::stir() {
    for (Entry& entry : entries_)
        entry.stirred = true;
}

bool Scheduler::fireNext(Milliseconds time, const Action& clockMoved) {
    // Due times within the tolerance count as equal, and the first of equals is the oldest.
    const auto next =
        std::ranges::min_element(entries_, [](const Entry& a, const Entry& b) { return a.due < b.due - tolerance; });
    if (next == entries_.end() || next->due > time + tolerance) {
        now_ = std::max(now_, time);
        clockMoved();
        return false;
    }
    // Nothing has happened for this lazy timer, so its moment goes by without moving the clock.
    // True tells the caller to look again.
    if (next->timer.lazy && !next->stirred) {
        if (next->timer.repeats)
            next->due += next->timer.delay;
        else
            entries_.erase(next);
        return true;
    }
    // The clock never runs backwards, even if a timer was shifted to before now.
    now_ = std::max(now_, next->due);
    clockMoved();
    const Action action = next->timer.action; // a copy, since it may clear its own timer
    if (next->timer.lazy)
        next->stirred = false;
    else
        stir();
    // The next moment counts from the last due time, not from the clock, so lateness does not add
    // up. This comes before the action, which may start or clear timers and so leave `next`
    // dangling.
    if (next->timer.repeats)
        next->due += next->timer.delay;
    else
        entries_.erase(next);
    action();
    return true;
}

void Scheduler::runStirred() {
    // Handles are gathered first because an action may change the list. Timers started meanwhile
    // wait for another call.
    std::vector<TimerId> stirred;
    for (const Entry& entry : entries_)
        if (entry.timer.lazy && entry.stirred)
            stirred.push_back(entry.id);
    for (const TimerId id : stirred) {
        const auto entry = std::ranges::find(entries_, id, &Entry::id);
        if (entry == entries_.end()) // an earlier one has cleared it
            continue;
        entry->stirred = false;
        const Action action = entry->timer.action;
        action();
    }
}

std::optional<Milliseconds> Scheduler::timeToNext() const {
    std::optional<Milliseconds> next;
    for (const Entry& entry : entries_)
        if (!entry.timer.lazy)
            next = std::min(next.value_or(entry.due), entry.due);
    // An overdue timer gives 0, not a negative wait.
    return next ? std::optional(std::max(0.0, *next - now_)) : std::nullopt;
}

bool Scheduler::awaitsAnything() const {
    return !std::ranges::all_of(entries_, [](const Entry& entry) { return entry.timer.endless; });
}

} // namespace pellivant

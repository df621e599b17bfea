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

bool Scheduler::fireNext(Milliseconds time, const Action& clockMoved) {
    const auto next =
        std::ranges::min_element(entries_, [](const Entry& a, const Entry& b) { return a.due < b.due - tolerance; });
    if (next == entries_.end() || next->due > time + tolerance) {
        now_ = std::max(now_, time);
        clockMoved();
        return false;
    }
    now_ = std::max(now_, next->due);
    clockMoved();
    const Action action = next->timer.action; // a copy, since it may clear its own timer
    if (next->timer.repeats)
        next->due += next->timer.delay;
    else
        entries_.erase(next);
    action();
    return true;
}

std::optional<Milliseconds> Scheduler::timeToNext() const {
    if (entries_.empty())
        return std::nullopt;
    return std::max(0.0, std::ranges::min_element(entries_, {}, &Entry::due)->due - now_);
}

bool Scheduler::awaitsAnything() const {
    return !std::ranges::all_of(entries_, [](const Entry& entry) { return entry.timer.endless; });
}

} // namespace pellivant

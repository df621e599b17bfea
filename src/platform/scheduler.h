#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace pellivant {

using Action = std::function<void()>;
using Milliseconds = double;
/// The handle of a timeout or interval. 0 is none, and no handle is ever used twice.
using TimerId = std::uint64_t;

/// The clock, and all that waits for it. Time passes only through `advance`.
class Scheduler {
public:
    struct Timer {
        const void* owner = nullptr;
        Milliseconds delay = 0;
        bool repeats = false;
        bool endless = false; ///< part of the background, such as an interval: not something to wait for
        /// For a check of what the other timers and the events may have changed: its moment passes by unless one of
        /// them has come since it last ran. Nobody need wake for it, since `runStirred` may run it sooner.
        bool lazy = false;
        Action action;
    };

    Milliseconds now() const { return now_; }
    TimerId start(Timer timer);
    /// A handle that has fired or been cleared is ignored.
    void clear(TimerId id);
    void clearAllOf(const void* owner);
    /// Something other than a timer has happened, for the lazy timers.
    void stir();
    /// Runs the lazy timers that something has happened for now, rather than at their next moments.
    void runStirred();
    /// Moves a timer's next moment by so much, keeping its place among the timers that are due with it.
    void shift(TimerId id, Milliseconds by);

    /// Fires the first timer that is due by `time`, with the clock on its due time. Of timers that are due together the
    /// oldest goes first. If there is none, it sets the clock to `time` and returns false. `clockMoved` comes
    /// before the timer's action, and must not start or clear a timer.
    bool fireNext(Milliseconds time, const Action& clockMoved);
    /// Until the next timer that is not lazy.
    std::optional<Milliseconds> timeToNext() const;
    bool awaitsAnything() const;

private:
    struct Entry {
        TimerId id;
        Milliseconds due;
        Timer timer;
        bool stirred = true; ///< for a lazy one, whether anything has happened since it last ran
    };

    Milliseconds now_ = 0;
    TimerId lastId_ = 0;
    std::vector<Entry> entries_; ///< oldest first
};

} // namespace pellivant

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
        Action action;
    };

    Milliseconds now() const { return now_; }
    TimerId start(Timer timer);
    /// A handle that has fired or been cleared is ignored.
    void clear(TimerId id);
    void clearAllOf(const void* owner);

    /// Fires the first timer that is due by `time`, with the clock on its due time. Of timers that are due together the
    /// oldest goes first. If there is none, it sets the clock to `time` and returns false. `clockMoved` comes
    /// before the timer's action, and must not start or clear a timer.
    bool fireNext(Milliseconds time, const Action& clockMoved);
    std::optional<Milliseconds> timeToNext() const;
    bool awaitsAnything() const;

private:
    struct Entry {
        TimerId id;
        Milliseconds due;
        Timer timer;
    };

    Milliseconds now_ = 0;
    TimerId lastId_ = 0;
    std::vector<Entry> entries_; ///< oldest first
};

} // namespace pellivant

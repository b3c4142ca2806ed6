#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace plumwick {

/// A length of time, and a moment as the time since the stage was made.
using Duration = std::chrono::microseconds;
using Callback = std::function<void()>;

/// Names a timer; 0 names none.
using TimerId = int;

/// One-shot and repeating timers on a clock that is handed in.
class Scheduler {
public:
    Duration now() const { return now_; }

    /// A delay of zero runs once the handling in progress is over, never inside it.
    TimerId after(Duration delay, Callback callback);
    TimerId every(Duration period, Callback callback);
    /// Does nothing for an id that is not running.
    void cancel(TimerId id);

    std::optional<Duration> nextDue() const;
    /// Moves the clock on to `limit` or to the first timer due by then, which it hands back to be run.
    Callback takeNext(Duration limit);

private:
    struct Timer {
        TimerId id;
        Duration period;
        Callback callback;
    };

    Duration now_{};
    TimerId lastId_ = 0;
    std::multimap<Duration, Timer> timers_;  // timers due together run in the order they were set
};

}  // namespace plumwick

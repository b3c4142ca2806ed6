/*
 * Timers are kept sorted by the moment they fall due, and the clock moves only in takeNext. The
 * caller runs each callback it is handed and asks again, until an empty one says that the clock
 * has reached the limit.
 */
#include "stage/scheduler.h"

#include <algorithm>

namespace plumwick {

TimerId Scheduler::after(Duration delay, Callback callback) {
    timers_.emplace(now_ + std::max(delay, Duration{}), Timer{++lastId_, {}, std::move(callback)});
    return lastId_;
}

TimerId Scheduler::every(Duration period, Callback callback) {
    // A period of zero would mark the timer as one-shot in takeNext.
    period = std::max<Duration>(period, std::chrono::milliseconds{1});
    timers_.emplace(now_ + period, Timer{++lastId_, period, std::move(callback)});
    return lastId_;
}

void Scheduler::cancel(TimerId id) {
    std::erase_if(timers_, [id](const auto& entry) { return entry.second.id == id; });
}

std::optional<Duration> Scheduler::nextDue() const {
    if (timers_.empty()) return std::nullopt;
    return timers_.begin()->first;
}

Callback Scheduler::takeNext(Duration limit) {
    if (timers_.empty() || timers_.begin()->first > limit) {
        now_ = std::max(now_, limit);
        return {};
    }
    now_ = timers_.begin()->first;
    Timer timer = std::move(timers_.extract(timers_.begin()).mapped());
    // Set again before the callback is handed out, so that the callback can cancel its own timer.
    // Counting from the due moment keeps the period from drifting.
    if (timer.period > Duration{}) timers_.emplace(now_ + timer.period, timer);
    return std::move(timer.callback);
}

}  // namespace plumwick

/*
 * Calls change the level, state or pause flag, then updateTimer makes the one timer match; each
 * tick reports to Progress.
 */
#include "shell/clocks.h"

#include <utility>

namespace plumwick {

using namespace std::chrono_literals;

void Clocks::beginPlay(int level) {
    level_ = level;
    state_ = State::Stopped;
    paused_ = false;
    counted_ = {};
    updateTimer();
}

void Clocks::start(int level) { change(level, State::Started); }

void Clocks::stop(int level) { change(level, State::Stopped); }

void Clocks::finish(int level) { change(level, State::Finished); }

void Clocks::setPaused(bool paused) {
    // Done before paused_ changes, since running() reads it. Pausing 0.3 s into a second, then 0.4
    // s after resuming, leaves 0.3 s to wait.
    if (paused && running()) counted_ += timers_.now() - secondBegan_;
    paused_ = paused;
    updateTimer();
}

void Clocks::change(int level, State state) {
    // Finished lasts until beginPlay; a repeated start keeps the part second already counted.
    if (level_ == 0 || level != level_ || state_ == State::Finished || state_ == state) return;
    state_ = state;
    counted_ = {};
    updateTimer();
}

// After a pause the rest of the interrupted second is waited out first, then the clock ticks every second.
void Clocks::updateTimer() {
    if (!running()) {
        timers_.cancel(std::exchange(timer_, 0));
        return;
    }
    if (timer_ != 0) return;
    secondBegan_ = timers_.now();
    if (counted_ == Duration{}) {
        timer_ = timers_.every(1s, [this] { tick(); });
    } else {
        timer_ = timers_.after(1s - counted_, [this] {
            // The one-shot is spent; with its id kept, updateTimer would return early and no
            // repeating timer would follow.
            timer_ = 0;
            tick();
            updateTimer();
        });
    }
}

void Clocks::tick() {
    counted_ = {};
    secondBegan_ = timers_.now();
    progress_.timerFunc(level_);
}

}  // namespace plumwick

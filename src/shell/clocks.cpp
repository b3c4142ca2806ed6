#include "shell/clocks.h"

#include <utility>

namespace plumwick {

using namespace std::chrono_literals;

void Clocks::beginPlay(int level) {
    level_ = level;
    state_ = State::Stopped;
    paused_ = false;
    updateTimer();
}

void Clocks::start(int level) { change(level, State::Started); }

void Clocks::stop(int level) { change(level, State::Stopped); }

void Clocks::finish(int level) { change(level, State::Finished); }

void Clocks::setPaused(bool paused) {
    paused_ = paused;
    updateTimer();
}

void Clocks::change(int level, State state) {
    if (level_ == 0 || level != level_ || state_ == State::Finished) return;
    state_ = state;
    updateTimer();
}

void Clocks::updateTimer() {
    if (state_ != State::Started || paused_) {
        timers_.cancel(std::exchange(timer_, 0));
    } else if (timer_ == 0) {
        timer_ = timers_.every(1s, [this] { progress_.timerFunc(level_); });
    }
}

}  // namespace plumwick

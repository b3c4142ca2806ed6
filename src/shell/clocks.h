#pragma once

#include "shell/progress.h"

namespace plumwick {

/// The levels' clocks. One level is played at a time, so there is one timer at most, and it runs only
/// while that level has started its clock, is not yet scored and has the options panel closed.
/// The panel only pauses the clock: the part of a second already run is kept, so a player who opens and
/// shuts the panel quickly over and over cannot hold the clock still.
class Clocks {
public:
    Clocks(Scheduler& timers, Progress& progress) : timers_(timers), progress_(progress) {}
    ~Clocks() { timers_.cancel(timer_); }
    Clocks(const Clocks&) = delete;
    Clocks& operator=(const Clocks&) = delete;

    /// The level screen is entered for this level.
    void beginPlay(int level);
    /// The level screen is left.
    void endPlay() { beginPlay(0); }

    // These three do nothing for a level that is not being played.
    void start(int level);
    void stop(int level);
    /// Stops the clock for the rest of this play.
    void finish(int level);

    void setPaused(bool paused);
    /// The id of the level's timer, or 0 while its clock stands.
    TimerId tId(int level) const { return level == level_ ? timer_ : 0; }

private:
    enum class State { Stopped, Started, Finished };

    bool running() const { return state_ == State::Started && !paused_; }
    void change(int level, State state);
    void updateTimer();
    void tick();

    Scheduler& timers_;
    Progress& progress_;
    int level_ = 0;
    State state_ = State::Stopped;
    bool paused_ = false;
    TimerId timer_ = 0;
    Duration secondBegan_{};  // when the second now running began, or went on after a pause
    Duration counted_{};      // how much of that second ran before the pause
};

}  // namespace plumwick

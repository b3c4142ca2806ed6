#pragma once

#include <array>
#include <optional>
#include <string>

#include "shell/services.h"

namespace plumwick {

/// How many levels are open, and each level's count of seconds and score. A level's first score is kept
/// for good, and with it the count that earned it.
class Progress {
public:
    /// Loads whatever the store holds.
    explicit Progress(Store& store);

    /// 5,000,000 over the seconds, rounded down; 0 for no seconds.
    static int scoreOf(int seconds);

    double selectCnt() const { return selectCnt_; }
    int timeCount(int level) const { return records_.at(level - 1).timeCount; }
    int gameScore(int level) const { return records_.at(level - 1).gameScore; }

    /// Counts one more second.
    void timerFunc(int level);
    /// Opens the level after `lev` and saves everything.
    void incFunc(int lev);
    /// Scores the level's count, and saves both at once if this is its first score.
    void score(int level);

private:
    struct Record {
        int timeCount = 0;
        int gameScore = 0;
    };

    std::optional<double> stored(const std::string& key) const;
    std::optional<double> storedScore(int level) const;
    void restore(int level);
    void write(int level);

    Store& store_;
    double selectCnt_ = kLevelCount;
    std::array<Record, kLevelCount> records_;
};

}  // namespace plumwick

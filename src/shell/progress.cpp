/*
 * Keeps the count of open levels and each level's seconds and score in memory, backed by the
 * store. The constructor loads them, timerFunc changes memory alone, and score and incFunc write
 * and flush. Levels count from 1 and their records from 0, and a level out of range makes `at`
 * throw.
 */
#include "shell/progress.h"

#include <algorithm>
#include <limits>

namespace plumwick {
namespace {

constexpr int kBestScore = 5'000'000;
constexpr int kLargest = std::numeric_limits<int>::max();

std::string scoreKey(int level) { return numbered("gameScore", level); }
std::string countKey(int level) { return numbered("timeCount", level); }

}  // namespace

Progress::Progress(Store& store) : store_(store) {
    selectCnt_ = stored("selectCnt").value_or(selectCnt_);
    for (int level = 1; level <= kLevelCount; ++level) restore(level);
}

// 7 seconds give 714,285. The check also keeps zero from being a divisor.
int Progress::scoreOf(int seconds) { return seconds > 0 ? kBestScore / seconds : 0; }

void Progress::timerFunc(int level) {
    int& count = records_.at(level - 1).timeCount;
    // Stops at the largest int, since one more would overflow.
    if (count < kLargest) ++count;
}

void Progress::incFunc(int lev) {
    if (selectCnt_ <= kLevelCount) {
        // The larger number wins, so finishing level 3 with 8 stored leaves 8, not 4.
        selectCnt_ = std::max(stored("selectCnt").value_or(selectCnt_), lev + 1.0);
        store_.set("selectCnt", selectCnt_);
    }
    for (int level = 1; level <= kLevelCount; ++level) {
        // A level that was only begun keeps counting, or a short look would earn its score.
        if (storedScore(level)) restore(level);
        write(level);
    }
    store_.flush();
}

void Progress::score(int level) {
    Record& record = records_.at(level - 1);
    record.gameScore = scoreOf(record.timeCount);
    // A replay's score stays in memory, where the score screen can read it, until incFunc restores
    // the stored first one.
    if (!storedScore(level)) write(level);
    store_.flush();
}

// The game never saves a number below 1, so such a one is damage, like one that no field could hold.
std::optional<double> Progress::stored(const std::string& key) const {
    // NaN fails the first comparison too, and the upper bound keeps the casts to int in restore
    // within range.
    const auto value = store_.get(key);
    return value && *value >= 1 && *value <= kLargest ? value : std::nullopt;
}

std::optional<double> Progress::storedScore(int level) const { return stored(scoreKey(level)); }

void Progress::restore(int level) {
    Record& record = records_.at(level - 1);
    record.gameScore = static_cast<int>(storedScore(level).value_or(record.gameScore));
    record.timeCount = static_cast<int>(stored(countKey(level)).value_or(record.timeCount));
}

void Progress::write(int level) {
    // Zeros are skipped because `stored` would reject them on the way back.
    if (gameScore(level) > 0) store_.set(scoreKey(level), gameScore(level));
    if (timeCount(level) > 0) store_.set(countKey(level), timeCount(level));
}

}  // namespace plumwick

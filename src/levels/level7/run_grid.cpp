#include "levels/level7/run_grid.h"

#include <algorithm>
#include <array>

#include "clips/puzzle_clip.h"

namespace plumwick::schoolhouse {
namespace {

constexpr int kCells = 25;
constexpr int kDark = 1;
constexpr int kLit = 2;

/// Counts presses rather than lamps, so pressing a lit lamp again uses up one of its run's turns.
class Tally {
public:
    enum class Verdict { Light, Ignore, Reset };

    Verdict press(int cell) {
        const int run = std::min((cell - 1) / kRun, kLastRun);
        const Verdict verdict = judge(run);
        if (verdict == Verdict::Light) ++presses_.at(static_cast<std::size_t>(run));
        if (verdict == Verdict::Reset) presses_ = {};
        return verdict;
    }

private:
    static constexpr int kRun = 6;  ///< lamps in each run but the last, which has one more
    static constexpr int kLastRun = 3;

    int presses(int run) const { return presses_.at(static_cast<std::size_t>(run)); }

    // Each run has room for one press more than it has lamps.
    Verdict judge(int run) const {
        const int beyondEarlierRuns = presses(0) + presses(1) + presses(2) - run * kRun;
        if (run == kLastRun)
            return beyondEarlierRuns == 0 && presses(run) <= kRun + 1 ? Verdict::Light : Verdict::Reset;
        if (presses(run) > kRun) return Verdict::Ignore;
        const bool inTurn = beyondEarlierRuns >= 0 && beyondEarlierRuns <= kRun;
        return inTurn && (run == 0 || presses(run - 1) == kRun) ? Verdict::Light : Verdict::Reset;
    }

    std::array<int, kLastRun + 1> presses_{};
};

}  // namespace

Step runGrid(const Condition& gate, const Step& success) {
    return [=](const Scene& scene) {
        const Series cells{"s", kCells};
        cells.arm(scene, Event::Press, [=, tally = std::make_shared<Tally>()](const Scene& grid, int cell) {
            const Tally::Verdict verdict = tally->press(cell);
            if (verdict == Tally::Verdict::Light) cells.at(grid, cell).gotoAndStop(kLit);
            if (verdict == Tally::Verdict::Reset) cells.sendAllTo(grid, kDark);
            if (cells.frames(grid) == std::vector(kCells, kLit) && gate.holds(grid))
                succeed(grid, cells, Afterwards::SwitchOff, success);
        });
    };
}

}  // namespace plumwick::schoolhouse

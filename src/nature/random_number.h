#pragma once

#include <functional>
#include <vector>

namespace plumwick {

/// The shuffles behind the tile puzzles.
struct randomNumber {
    /// Gives a uniform real in [0, 1) at every call.
    using Draw = std::function<double()>;

    randomNumber() = delete;

    /// The whole numbers low ... high, each once, in random order; empty if low > high.
    static std::vector<int> generateRandom(int low, int high, const Draw& draw);

    /// One of 0 ... last. The draw is rounded, not cut, so both ends come up half as often.
    static int roundedIndex(int last, const Draw& draw);
};

}  // namespace plumwick

/*
 * Shuffles a run of whole numbers by moving them one at a time from a pool to the result, at drawn
 * indices.
 */
#include "nature/random_number.h"

#include <cmath>
#include <cstdint>

namespace plumwick {

int randomNumber::roundedIndex(int last, const Draw& draw) {
    return static_cast<int>(std::lround(draw() * last));
}

std::vector<int> randomNumber::generateRandom(int low, int high, const Draw& draw) {
    std::vector<int> pool;
    // The 64-bit counter can step past the largest int, so the loop ends even if high is that.
    for (std::int64_t n = low; n <= high; ++n) pool.push_back(static_cast<int>(n));

    std::vector<int> result;
    while (!pool.empty()) {
        const auto taken = pool.begin() + roundedIndex(static_cast<int>(pool.size()) - 1, draw);
        result.push_back(*taken);
        pool.erase(taken);
    }
    return result;
}

}  // namespace plumwick

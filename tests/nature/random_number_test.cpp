/*
 * Checks the order in which numbers leave a pool when every draw is the same fixed fraction.
 */
#include "nature/random_number.h"

#include <gtest/gtest.h>

namespace plumwick {
namespace {

TEST(RandomNumber, TakesFromAShrinkingPoolAtTheRoundedIndex) {
    struct Case {
        int low;
        int high;
        double draw;
        std::vector<int> order;
    };
    const Case cases[] = {
        {3, 2, 0.5, {}},
        {4, 4, 0.9, {4}},
        {2, 5, 0.0, {2, 3, 4, 5}},
        {2, 5, 0.999, {5, 4, 3, 2}},
        {1, 3, 0.25, {2, 1, 3}},  // half an index rounds up
        {1, 6, 0.5, {4, 3, 5, 2, 6, 1}},
    };
    // The index is the draw times the pool size less one, rounded: for 1 to 6 at 0.5, 2.5 becomes
    // 3 and takes 4, then 2 takes 3 from the five left.
    for (const Case& each : cases) {
        EXPECT_EQ(randomNumber::generateRandom(each.low, each.high, [&] { return each.draw; }), each.order);
    }
}

}  // namespace
}  // namespace plumwick

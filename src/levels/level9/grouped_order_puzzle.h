#pragma once

#include "clips/puzzle_clip.h"

namespace plumwick::conservatory {

/// Groups of buttons, each to be pressed from its first member to its last. The groups may come in any
/// order, but one at a time. Right presses stay lit; any other press puts all of them out.
struct GroupedOrderPuzzle {
    std::vector<Series> groups;
    Series resets;
    Step success;  ///< the buttons stay live
};

Step groupedOrderPuzzle(const GroupedOrderPuzzle& puzzle);

}  // namespace plumwick::conservatory

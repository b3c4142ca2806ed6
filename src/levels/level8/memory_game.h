#pragma once

#include "clips/puzzle_clip.h"

namespace plumwick::lighthouse {

/// The start button deals pictures (frames 2, 3 ...) to the cells and shows them for half a second. A run
/// is won by pressing the covered cells in the order of those frames. A slip loses only the run in hand.
struct MemoryGame {
    Series cells;
    std::string start;
    std::string prompt;  ///< a clip that shows its frame 2 while the cells wait to be pressed
    std::string tally;   ///< a clip that goes one frame on with each run won
    int runs = 0;
    Condition gate;  ///< while this fails, every press is a slip
    Step success;
};

Step memoryGame(const MemoryGame& game);

}  // namespace plumwick::lighthouse

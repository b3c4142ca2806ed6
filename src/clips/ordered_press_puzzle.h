#pragma once

#include "clips/puzzle_clip.h"

namespace plumwick {

/// Cells (frame 1 up, 2 pressed) that must be pressed in one order; a wrong press lets them all up again.
/// How far the chain has got is kept in the level's flags `pv1`, `pv2` ...
struct OrderedPressPuzzle {
    Series cells;
    std::vector<int> order;  ///< the cells of the chain; any other cell is always wrong
    bool toggles = false;    ///< pressing a pressed cell lets it up
    /// A first cell pressed out of turn lets only itself up.
    bool startResetsAlone = false;
    Condition gate;
    Afterwards afterwards = Afterwards::SwitchOff;
    Step success;
};

Step orderedPressPuzzle(const OrderedPressPuzzle& puzzle);

/// Clears the chain and lets every cell up.
Step resetChain(const OrderedPressPuzzle& puzzle);

}  // namespace plumwick

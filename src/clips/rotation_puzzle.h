// Tiles that turn a quarter clockwise, about their own origin, at each press.
#pragma once

#include "clips/puzzle_clip.h"

namespace plumwick {

/// The tiles start as drawn and take half a second to turn. A press in mid-turn turns on from there.
struct SnapRotationPuzzle {
    Series tiles;
    std::vector<double> answer;  ///< angles as a clip reads them: 0, 90, 180, -90
    Condition gate;
    Step success;
};

Step rotationPuzzle(const SnapRotationPuzzle& puzzle);

/// The tiles start at random, none of them upright, and all must be brought upright. A turning tile takes
/// no press, and none does once the puzzle is solved.
struct UprightRotationPuzzle {
    Series tiles;
    Step afterTurn;
    Condition gate;
    Step success;
};

Step rotationPuzzle(const UprightRotationPuzzle& puzzle);

}  // namespace plumwick

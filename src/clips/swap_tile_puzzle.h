#pragma once

#include "clips/puzzle_clip.h"

namespace plumwick {

/// Tiles whose frames are pieces of a picture. Two tapped one after the other trade their pieces.
struct SwapTilePuzzle {
    Series tiles;
    std::vector<int> start;   ///< empty: shuffled
    std::vector<int> answer;  ///< empty: tile k shows frame k
    Event event = Event::Press;
    bool testsOnPick = true;  ///< else only a swap can solve it
    std::optional<Glow> pickGlow;
    Condition gate;
    Afterwards afterwards = Afterwards::SwitchOff;
    Step success;
};

Step swapTilePuzzle(const SwapTilePuzzle& puzzle);

/// Only the look of one: the pieces in a fresh random order.
Step shuffledPicture(const Series& tiles);

}  // namespace plumwick

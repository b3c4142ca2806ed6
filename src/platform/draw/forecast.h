// Which pieces may be wanted soon, and where.
#pragma once

#include <vector>

#include "platform/draw/placement.h"
#include "stage/stage.h"

namespace plumwick {

struct Forecast {
    std::vector<Placement> first;  ///< what is seen at once
    std::vector<Placement> later;  ///< other frames, and hidden clips
};

/// For art that is not yet on screen. Loads it.
Forecast forecastOf(ArtSource& art, const Expected& expected, const Rect& screen);

/// What the clips on screen hide or hold on their other frames.
std::vector<Placement> unseenPieces(const Stage& stage, const Rect& screen);

}  // namespace plumwick

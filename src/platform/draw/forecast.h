// Which pieces may be wanted soon, and where.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/draw/placement.h"
#include "stage/stage.h"

namespace plumwick {

struct Forecast {
    std::vector<Placement> first;  ///< what is seen at once
    std::vector<Placement> later;  ///< other frames, and hidden clips
};

/// The frames that the named clips on screen stand at. A room's things keep their state from view to view,
/// so a clip of the same name in a view not yet shown will most likely stand there too.
using LiveFrames = std::map<std::string, int, std::less<>>;
LiveFrames liveFramesOf(const Clip& root);

/// For art that is not yet on screen. Loads it.
Forecast forecastOf(ArtSource& art, const Expected& expected, const Rect& screen, const LiveFrames& live);

/// What the clips on screen hide or hold on their other frames.
std::vector<Placement> unseenPieces(const Stage& stage, const Rect& screen);

}  // namespace plumwick

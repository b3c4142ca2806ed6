#pragma once

#include "engine/steps.h"

namespace plumwick {

/// A clock whose hands are dragged. `bigStroke` is placed when its tip `hit` is let go over the mark
/// `hit1`, `smallStroke` when its tip `kit` is over `hit2`; tips and marks are touch areas.
struct ClockHandsPuzzle {
    /// Degrees added to the finger's direction; each hand is drawn so that it then points at the finger.
    double bigOffset = 0;
    double smallOffset = 0;
    Step success;
};

Step clockHandsPuzzle(const ClockHandsPuzzle& clock);

}  // namespace plumwick

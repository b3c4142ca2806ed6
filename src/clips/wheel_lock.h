#pragma once

#include "clips/puzzle_clip.h"

namespace plumwick {

/// Wheels, tiles or switches that each step to their next frame, round and round.
struct WheelLock {
    Series controls;
    std::optional<Series> stepped;  ///< where the controls are buttons that step something else
    std::vector<int> frames;        ///< of each wheel, or one number for all; the art must agree
    std::vector<int> answer;
    Condition gate;
    Condition turns;  ///< while this fails, a press steps nothing
    Afterwards afterwards = Afterwards::SwitchOff;
    Step success;
};

/// Arms the lock. For one that wakes up later: after(100ms, wheelLock(...)).
Step wheelLock(const WheelLock& lock);

}  // namespace plumwick

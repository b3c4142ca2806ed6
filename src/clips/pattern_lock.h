#pragma once

#include "clips/puzzle_clip.h"

namespace plumwick {

/// Nine dots `b1` ... `b9` in rows of three, joined in one stroke. The segments are `a1` ... `a20`, and
/// `dra_mc` is the marker under the finger; its touch area is what touches a dot.
struct PatternLock {
    std::vector<int> path;  ///< the dots of the answer, which may be drawn in either direction
    Condition gate;
    Flag opened;  ///< set at success; from then on the line stays lit
    Step success;
};

Step patternLock(const PatternLock& lock);

}  // namespace plumwick

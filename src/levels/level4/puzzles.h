// The print shop's locks.
#pragma once

#include "engine/script.h"

namespace plumwick::printshop {

/// The removal that spends the torch.
constexpr int kFreef = 0;

Step solve1();
Step solve2();
Step solve3();
Step solve4();
Step solve5();
Step solve6();
Step exitKeypad();

}  // namespace plumwick::printshop

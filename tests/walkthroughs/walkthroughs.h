#pragma once

#include "walkthroughs/player.h"

namespace plumwick {

/// Escapes the level from any settled state: every part first looks whether it is still to be done.
template <int Number>
void walkthrough(Player& player);

using Walkthrough = void (*)(Player&);

/// By level number.
const std::map<int, Walkthrough>& walkthroughs();

}  // namespace plumwick

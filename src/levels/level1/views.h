#pragma once

#include "engine/level_plan.h"

namespace plumwick::flat {

/// The two walls, "s1" and "s2", and their close-ups.
std::vector<View> views();

}  // namespace plumwick::flat

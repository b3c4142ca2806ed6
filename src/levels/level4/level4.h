#pragma once

#include "engine/level_plan.h"

namespace plumwick {

/// The print shop in a power cut.
LevelPlan level4();

}  // namespace plumwick

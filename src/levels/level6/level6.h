#pragma once

#include "engine/level_plan.h"

namespace plumwick {

/// The inventor's two workrooms.
LevelPlan level6();

}  // namespace plumwick

#pragma once

#include "engine/level_plan.h"

namespace plumwick {

/// The traveller's flat.
LevelPlan level1();

}  // namespace plumwick

#pragma once

#include "engine/level_plan.h"

namespace plumwick {

/// The schoolhouse.
LevelPlan level7();

}  // namespace plumwick

#pragma once

#include "engine/level_plan.h"

namespace plumwick {

/// The clockmaker's parlour.
LevelPlan level3();

}  // namespace plumwick

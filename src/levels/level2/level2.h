#pragma once

#include "engine/level_plan.h"

namespace plumwick {

/// The harbour office.
LevelPlan level2();

}  // namespace plumwick

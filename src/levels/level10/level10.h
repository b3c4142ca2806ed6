#pragma once

#include "engine/level_plan.h"

namespace plumwick {

/// The curiosity shop.
LevelPlan level10();

}  // namespace plumwick

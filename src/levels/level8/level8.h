#pragma once

#include "engine/level_plan.h"

namespace plumwick {

/// The lighthouse's radio room.
LevelPlan level8();

}  // namespace plumwick

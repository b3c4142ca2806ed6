#pragma once

#include "engine/level_plan.h"

namespace plumwick {

/// The apothecary's conservatory.
LevelPlan level9();

}  // namespace plumwick

#pragma once

#include "engine/level_plan.h"

namespace plumwick {

/// The solicitor's study.
LevelPlan level5();

}  // namespace plumwick

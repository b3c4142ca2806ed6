#pragma once

#include "shell/level_host.h"

namespace plumwick {

/// The levels that are part of the program, by class name.
LevelRegistry builtInLevels();

}  // namespace plumwick

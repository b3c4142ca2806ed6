#pragma once

#include "platform/packages/script.h"

namespace plumwick {

/// Sets the global `root`, which has what a level may use of the shell, and `random`.
void offerRoot(lua_State* lua);

}  // namespace plumwick

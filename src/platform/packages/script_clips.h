#pragma once

#include "platform/packages/script.h"

namespace plumwick {

/// Sets the global `level`, through which a script reaches its own clips and no others.
void offerLevel(lua_State* lua);

}  // namespace plumwick

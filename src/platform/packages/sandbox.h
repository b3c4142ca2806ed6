#pragma once

#include <lua.hpp>

namespace plumwick {

/// Gives a new Lua state the harmless part of the standard library. May raise a Lua error.
void openSandbox(lua_State* lua);

}  // namespace plumwick

#include "platform/packages/sandbox.h"

namespace plumwick {
namespace {

// The time limit can strike only between Lua instructions, and nothing may catch it. So besides all that
// loads code, a script goes without pcall, without metatables (finalisers run unwatched), and without the
// functions that can spin inside the library: patterns, string.rep and table.move. A sparse table can
// claim a length of 2^62, so what shifts or sorts elements goes through Lua.
constexpr const char* kPrelude = R"lua(
local pairs, select, sort = pairs, select, table.sort

local function keep(library, names)
    local wanted = {}
    for _, name in pairs(names) do wanted[name] = true end
    for name in pairs(library) do
        if not wanted[name] then library[name] = nil end
    end
end

keep(string, {"byte", "char", "format", "len", "lower", "reverse", "sub", "upper"})
keep(table, {"concat", "pack", "unpack"})
math.random, math.randomseed = nil, nil

function table.insert(list, ...)
    local at, value = ...
    if select("#", ...) == 1 then at, value = #list + 1, at end
    for i = #list, at, -1 do list[i + 1] = list[i] end
    list[at] = value
end

function table.remove(list, at)
    local last = #list
    at = at or last
    local value = list[at]
    for i = at, last do list[i] = list[i + 1] end
    return value
end

function table.sort(list, less)
    sort(list, function(a, b)
        if less then return less(a, b) end
        return a < b
    end)
end

keep(_G, {"assert", "error", "ipairs", "next", "pairs", "select", "tonumber", "tostring", "type",
          "math", "string", "table"})
)lua";

}  // namespace

void openSandbox(lua_State* lua) {
    luaL_requiref(lua, LUA_GNAME, luaopen_base, 1);
    luaL_requiref(lua, LUA_MATHLIBNAME, luaopen_math, 1);
    luaL_requiref(lua, LUA_STRLIBNAME, luaopen_string, 1);
    luaL_requiref(lua, LUA_TABLIBNAME, luaopen_table, 1);
    if (luaL_loadstring(lua, kPrelude) != LUA_OK) lua_error(lua);
    lua_call(lua, 0, 0);
}

}  // namespace plumwick

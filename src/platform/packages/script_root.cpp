#include "platform/packages/script_root.h"

#include "platform/packages/limits.h"

namespace plumwick {
namespace {

/// Null once the script has left the level screen: the rest of that call has no hold on the shell.
LevelHost* hostInPlay(lua_State* lua) {
    const Script& script = Script::of(lua);
    return script.level().onScreen() ? &script.host() : nullptr;
}

template <void (LevelHost::*operation)()>
int plain(lua_State* lua) {
    if (LevelHost* host = hostInPlay(lua)) (host->*operation)();
    return 0;
}

template <void (LevelHost::*operation)(int)>
int forLevel(lua_State* lua) {
    const auto level = static_cast<int>(lua_tointeger(lua, lua_upvalueindex(1)));
    if (LevelHost* host = hostInPlay(lua)) (host->*operation)(level);
    return 0;
}

template <lua_CFunction operation>
int saving(lua_State* lua) {
    Script::of(lua).countSave();
    return operation(lua);
}

// The call may be written with a dot or a colon.
int gotoAndStop(lua_State* lua) {
    const std::string_view label = luaL_checkstring(lua, lua_istable(lua, 1) ? 2 : 1);
    if (LevelHost* host = hostInPlay(lua)) host->gotoScreen(label);
    return 0;
}

int random(lua_State* lua) {
    lua_pushnumber(lua, Script::of(lua).host().stage().random());
    return 1;
}

bool isAssignment(lua_State* lua) { return lua_gettop(lua) == 3; }

// Of the shell's own clips a script gets `visible` alone, so it cannot move or rewire the way out.
template <Clip& (LevelHost::*clip)()>
int accessVisible(lua_State* lua) {
    if (luaL_checkstring(lua, 2) != std::string_view("visible"))
        throw PackageError("only visible is offered");
    LevelHost* host = hostInPlay(lua);
    if (host && isAssignment(lua)) (host->*clip)().setVisible(lua_toboolean(lua, 3));
    lua_pushboolean(lua, host && (host->*clip)().visible());
    return 1;
}

/// Pushes a table whose missing fields are read and written by `access`.
void pushProxy(lua_State* lua, lua_CFunction access) {
    const luaL_Reg operations[] = {{"__index", access}, {"__newindex", access}, {}};
    lua_newtable(lua);
    lua_newtable(lua);
    luaL_setfuncs(lua, operations, 0);
    lua_setmetatable(lua, -2);
}

int accessClock(lua_State* lua, int level) {
    LevelHost* host = hostInPlay(lua);
    if (host && isAssignment(lua)) {
        const auto change = luaL_checknumber(lua, 3) == 0 ? &LevelHost::stopClock : &LevelHost::startClock;
        (host->*change)(level);
    }
    lua_pushinteger(lua, host ? host->tId(level) : 0);
    return 1;
}

/// The members whose values change.
int accessRoot(lua_State* lua) {
    const std::string name = luaL_checkstring(lua, 2);
    for (int level = 1; level <= kLevelCount; ++level) {
        if (name == numbered("tId", level)) return accessClock(lua, level);
    }
    if (name != "bgClip" || isAssignment(lua)) throw PackageError("the root does not offer " + name);
    const HostedLevel* last = Script::of(lua).host().bgClip();
    lua_pushstring(lua, last ? last->clip()->name().c_str() : nullptr);
    return 1;
}

/// Pops a value into the table below it.
void addMember(lua_State* lua, const std::string& name) {
    lua_pushstring(lua, name.c_str());
    lua_insert(lua, -2);
    lua_rawset(lua, -3);
}

void addOperation(lua_State* lua, const std::string& name, lua_CFunction operation, int level = 0) {
    lua_pushinteger(lua, level);
    lua_pushcclosure(lua, operation, 1);
    addMember(lua, name);
}

}  // namespace

void offerRoot(lua_State* lua) {
    lua_register(lua, "random", random);

    pushProxy(lua, guarded<accessRoot>);
    pushProxy(lua, guarded<accessVisible<&LevelHost::ophide>>);
    addMember(lua, "ophide");
    pushProxy(lua, guarded<accessVisible<&LevelHost::options>>);
    addMember(lua, "options");
    addOperation(lua, "interAdFun", guarded<plain<&LevelHost::interAdFun>>);
    addOperation(lua, "incFunc", guarded<saving<plain<&LevelHost::incFunc>>>);
    addOperation(lua, "gotoAndStop", guarded<gotoAndStop>);
    for (int level = 1; level <= kLevelCount; ++level) {
        addOperation(lua, numbered("scoreFunc", level), guarded<saving<forLevel<&LevelHost::scoreFunc>>>,
                     level);
        addOperation(lua, numbered("timerFunc", level), guarded<forLevel<&LevelHost::timerFunc>>, level);
    }
    lua_setglobal(lua, "root");
}

}  // namespace plumwick

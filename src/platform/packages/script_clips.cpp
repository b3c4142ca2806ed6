/*
 * Gives a script its clips as Lua objects. offerLevel sets up their metatable and the global
 * level, from which the script reaches the clips below it. Reading a name goes to get, which tries
 * the methods first and then the fields; assigning goes to set, which takes parts of a pose,
 * visible and text. Functions meant for later are wrapped by Script::callback, and what guarded
 * catches is raised as a Lua error, which ends the script.
 */
#include "platform/packages/script_clips.h"

#include "platform/draw/rasteriser.h"
#include "platform/packages/clip_handle.h"
#include "platform/packages/limits.h"

namespace plumwick {
namespace {

constexpr const char* kHandler = "script";

Callback functionAt(lua_State* lua, int index) {
    luaL_checktype(lua, index, LUA_TFUNCTION);
    return Script::of(lua).callback(index);
}

int child(lua_State* lua) {
    pushClip(lua, &selfClip(lua)->child(luaL_checkstring(lua, 2)));
    return 1;
}

int find(lua_State* lua) {
    pushClip(lua, selfClip(lua)->find(luaL_checkstring(lua, 2)));
    return 1;
}

template <void (Clip::*go)(int)>
int jump(lua_State* lua) {
    const Clip::Ptr clip = selfClip(lua);
    // Counted first, so the jump that passes the limit is not made.
    Script::of(lua).countJump();
    (*clip.*go)(frameNumber(lua, 2, *clip));
    return 0;
}

template <void (Clip::*operation)()>
int plain(lua_State* lua) {
    (*selfClip(lua).*operation)();
    return 0;
}

int onFrame(lua_State* lua) {
    const Clip::Ptr clip = selfClip(lua);
    clip->onFrame(frameNumber(lua, 2, *clip), kHandler, functionAt(lua, 3));
    return 0;
}

template <Event event>
int onTap(lua_State* lua) {
    const Clip::Ptr clip = selfClip(lua);
    // Takes off the script's earlier handler for this event, so that a second onClick replaces the
    // first.
    clip->off(event, kHandler);
    clip->arm(event, kHandler, functionAt(lua, 2));
    return 0;
}

int after(lua_State* lua) {
    selfClip(lua)->after(milliseconds(lua, 2), functionAt(lua, 3));
    return 0;
}

int tween(lua_State* lua) {
    const Clip::Ptr clip = selfClip(lua);
    const Property property = poseProperty(luaL_checkstring(lua, 2));
    luaL_argcheck(lua, property, 2, "no part of a pose");
    // The function is optional: after four arguments this puts nil at index 5, which callback
    // turns into one that does nothing.
    lua_settop(lua, 5);
    clip->tween(milliseconds(lua, 4), {{property, poseValue(lua, 3, property)}}, Script::of(lua).callback(5));
    return 0;
}

lua_CFunction method(std::string_view name) {
    static const std::map<std::string_view, lua_CFunction> methods{
        {"child", guarded<child>},
        {"find", guarded<find>},
        {"gotoAndStop", guarded<jump<&Clip::gotoAndStop>>},
        {"gotoAndPlay", guarded<jump<&Clip::gotoAndPlay>>},
        {"play", guarded<plain<&Clip::play>>},
        {"stop", guarded<plain<&Clip::stop>>},
        {"onFrame", guarded<onFrame>},
        {"onPress", guarded<onTap<Event::Press>>},
        {"onClick", guarded<onTap<Event::Click>>},
        {"disarm", guarded<plain<&Clip::disarm>>},
        {"after", guarded<after>},
        {"tween", guarded<tween>},
    };
    const auto found = methods.find(name);
    return found == methods.end() ? nullptr : found->second;
}

void pushField(lua_State* lua, const Clip& clip, std::string_view name) {
    const auto pushText = [lua](const std::string& text) { lua_pushlstring(lua, text.data(), text.size()); };
    if (const Property property = poseProperty(name)) return lua_pushnumber(lua, clip.pose().*property);
    if (name == "visible") return lua_pushboolean(lua, clip.visible());
    if (name == "frame") return lua_pushinteger(lua, clip.frame());
    if (name == "frameCount") return lua_pushinteger(lua, clip.frameCount());
    if (name == "label") return pushText(clip.label());
    if (name == "name") return pushText(clip.name());
    if (name == "text") return pushText(clip.text());
    // The level answers with null in place of its parent, so a script cannot climb from it to the
    // shell's clips.
    if (name == "parent") return pushClip(lua, &clip == &Script::of(lua).level() ? nullptr : clip.parent());
    throw PackageError("a clip has no " + std::string(name));
}

int get(lua_State* lua) {
    const std::string_view name = luaL_checkstring(lua, 2);
    // Methods are given out without a look at the clip; selfClip fetches it when they are called.
    if (const lua_CFunction function = method(name)) {
        lua_pushcfunction(lua, function);
    } else if (name == "onScreen") {
        // Asked through clipIfAlive, so a script can test a clip that is gone and get false.
        const Clip::Ptr clip = clipIfAlive(lua, 1);
        lua_pushboolean(lua, clip && clip->onScreen());
    } else {
        pushField(lua, *selfClip(lua), name);
    }
    return 1;
}

// A text that cannot be drawn, such as half a UTF-8 letter, must fail here and not in the game's drawing.
void setText(Clip& clip, std::string_view text) {
    // The limit is in bytes, so its 200 hold only 100 two-byte letters.
    if (text.size() > limits::kTextBytes) throw PackageError("the text is too long");
    // Called for the error it may throw; the bounds are not used. Text that the clip already shows
    // is not measured again.
    if (clip.symbol().text && text != clip.text()) inkBounds(*clip.symbol().layers.front().drawing, text);
    clip.setText(std::string(text));
}

int set(lua_State* lua) {
    const Clip::Ptr clip = selfClip(lua);
    const std::string_view name = luaL_checkstring(lua, 2);
    if (const Property property = poseProperty(name)) {
        clip->set(property, poseValue(lua, 3, property));
    } else if (name == "visible") {
        // Only nil and false hide the clip, since Lua takes 0 for true.
        clip->setVisible(lua_toboolean(lua, 3));
    } else if (name == "text") {
        setText(*clip, luaL_checkstring(lua, 3));
    } else {
        throw PackageError("cannot set a clip's " + std::string(name));
    }
    return 0;
}

int equal(lua_State* lua) {
    // Two handles to one clip can be different Lua values, so the clips behind them are compared.
    // Two that are both gone count as equal.
    lua_pushboolean(lua, clipIfAlive(lua, 1) == clipIfAlive(lua, 2));
    return 1;
}

}  // namespace

void offerLevel(lua_State* lua) {
    const luaL_Reg operations[] = {
        {"__index", guarded<get>}, {"__newindex", guarded<set>}, {"__eq", equal}, {"__gc", releaseClip}, {}};
    luaL_newmetatable(lua, kClipType);
    luaL_setfuncs(lua, operations, 0);
    pushClip(lua, &Script::of(lua).level());
    lua_setglobal(lua, "level");
}

}  // namespace plumwick

/*
 * Wraps clips as Lua userdata holding weak pointers, and turns Lua arguments into checked values
 * for the stage. A handle is locked each time it is used, so a script may keep one after its clip
 * is gone. Arguments of the wrong Lua type raise a Lua error, while values out of range throw a
 * PackageError.
 */
#include "platform/packages/clip_handle.h"

#include <algorithm>
#include <cmath>

#include "platform/packages/limits.h"

namespace plumwick {
namespace {

using Handle = std::weak_ptr<Clip>;

constexpr double kLargestScale = 32;
constexpr double kFarthest = 100'000;
constexpr double kLongestDelayMs = 3'600'000;

Handle& handleAt(lua_State* lua, int index) {
    return *static_cast<Handle*>(luaL_checkudata(lua, index, kClipType));
}

double numberWithin(lua_State* lua, int index, double least, double most) {
    const double value = luaL_checknumber(lua, index);
    // NaN needs its own test, because both comparisons are false for it.
    if (std::isnan(value) || value < least || value > most) throw PackageError("a number is out of range");
    return value;
}

}  // namespace

void pushClip(lua_State* lua, Clip* clip) {
    if (!clip) return lua_pushnil(lua);
    // The metatable is set after the handle is constructed, so whatever passes the type check in
    // `handleAt` holds a real weak pointer.
    std::construct_at(static_cast<Handle*>(lua_newuserdatauv(lua, sizeof(Handle), 0)),
                      clip->weak_from_this());
    luaL_setmetatable(lua, kClipType);
}

Clip::Ptr clipIfAlive(lua_State* lua, int index) { return handleAt(lua, index).lock(); }

Clip::Ptr selfClip(lua_State* lua) {
    if (Clip::Ptr clip = clipIfAlive(lua, 1)) return clip;
    throw PackageError("this clip has left the screen");
}

int releaseClip(lua_State* lua) {
    // Emptied rather than destroyed, so a second call finds a valid, empty handle.
    handleAt(lua, 1).reset();
    return 0;
}

Property poseProperty(std::string_view name) {
    static const std::map<std::string_view, Property> properties{{"x", &Pose::x},
                                                                 {"y", &Pose::y},
                                                                 {"scaleX", &Pose::scaleX},
                                                                 {"scaleY", &Pose::scaleY},
                                                                 {"rotation", &Pose::rotation},
                                                                 {"alpha", &Pose::alpha}};
    const auto found = properties.find(name);
    return found == properties.end() ? nullptr : found->second;
}

double poseValue(lua_State* lua, int index, Property property) {
    // Negative scales are allowed, as they mirror. Alpha first has to pass the wide range and is
    // then clamped: 1.5 becomes 1, but 200000 throws.
    const double most = property == &Pose::scaleX || property == &Pose::scaleY ? kLargestScale : kFarthest;
    const double value = numberWithin(lua, index, -most, most);
    return property == &Pose::alpha ? std::clamp(value, 0.0, 1.0) : value;
}

Duration milliseconds(lua_State* lua, int index) {
    const std::chrono::duration<double, std::milli> time{numberWithin(lua, index, 0, kLongestDelayMs)};
    return std::chrono::round<Duration>(time);
}

int frameNumber(lua_State* lua, int index, const Clip& clip) {
    // Accepts a number too, which Lua turns into a string in place. Labels are tried first, so a
    // label "3" wins over frame 3.
    const std::string_view name = luaL_checkstring(lua, index);
    const auto& labels = clip.symbol().labels;
    if (const auto found = labels.find(name); found != labels.end()) return found->second;
    // Gives 0 for text that is no whole number, such as an unknown label or "2.5", and so falls to
    // the range check, as frames count from 1.
    const lua_Integer frame = lua_tointeger(lua, index);
    if (frame < 1 || frame > clip.frameCount()) {
        throw PackageError("no frame " + std::string(name) + " in " + clip.path());
    }
    return static_cast<int>(frame);
}

}  // namespace plumwick

// How clips and their numbers pass between Lua and the stage.
#pragma once

#include "platform/packages/script.h"

namespace plumwick {

inline constexpr const char* kClipType = "clip";

/// Pushes a handle, which does not keep the clip alive; nil for null.
void pushClip(lua_State* lua, Clip* clip);
/// Null if the clip is gone.
Clip::Ptr clipIfAlive(lua_State* lua, int index);
/// The clip that a method was called on. Throws if it is gone.
Clip::Ptr selfClip(lua_State* lua);
int releaseClip(lua_State* lua);

/// "x" gives `&Pose::x`. Null for a name that is no part of a pose.
Property poseProperty(std::string_view name);
/// Throws unless the value is one that can be drawn.
double poseValue(lua_State* lua, int index, Property property);
Duration milliseconds(lua_State* lua, int index);
int frameNumber(lua_State* lua, int index, const Clip& clip);

}  // namespace plumwick

#pragma once

#include <lua.hpp>

#include "shell/services.h"

namespace plumwick {

/// A package's Lua state, with its limits. The first error ends it for good.
///
/// Lua is linked in its C++ build, so an error unwinds the functions that a script calls. Every way into
/// the script is a protected call of its own, so no error unwinds the stage.
class Script : public std::enable_shared_from_this<Script> {
public:
    using Step = std::function<void(lua_State*)>;

    Script(LevelHost& host, Clip::Ptr level, Log log);
    static Script& of(lua_State* lua);

    /// Runs the source, which must define `start`. Throws PackageError.
    void define(const std::string& source);
    /// Does nothing unless the level is on screen. An error is logged and takes the level away.
    void run(const Step& step);
    /// The function at this stack index, for the stage to call. Nil gives one that does nothing.
    Callback callback(int index);
    /// Every jump makes clips, and the old ones are kept until the event is over.
    void countJump();
    /// A save waits for the disk, which the processor's clock does not see.
    void countSave();
    /// Throws if a call that ran inside the present one has failed.
    void checkAlive() const;

    LevelHost& host() const { return host_; }
    Clip& level() const { return *level_; }

private:
    class Reference;

    static void* allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize);
    static void watchTime(lua_State* lua, lua_Debug* where);
    void protect(const Step& step);
    void beginCall();
    void endCall();
    void giveUp();

    LevelHost& host_;
    Clip::Ptr level_;
    Log log_;
    std::optional<std::string> failure_;

    std::size_t memory_ = 0;
    int callbacks_ = 0;
    int jumps_ = 0;
    int depth_ = 0;
    Duration allowance_;   // processor time left; it grows back as game time passes
    Duration lastCall_;    // in game time
    Duration deadline_{};  // in processor time

    std::unique_ptr<lua_State, decltype(&lua_close)> lua_;
};

/// Makes a function that may throw fit for Lua to call.
template <lua_CFunction function>
int guarded(lua_State* lua) {
    try {
        const int results = function(lua);
        Script::of(lua).checkAlive();
        return results;
    } catch (const std::exception& error) {
        return luaL_error(lua, "%s", error.what());
    }
}

}  // namespace plumwick

/*
 * Runs a package's Lua code under limits on memory, time, handlers and jumps. define loads the
 * source; later calls come in through run, and both use protect, which catches errors and keeps
 * the first in failure_. Calls can nest, since a script may set off another handler while it runs,
 * so time is reckoned and the level taken away only at the outermost, where depth_ is zero.
 */
#include "platform/packages/script.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/packages/limits.h"
#include "platform/packages/sandbox.h"

namespace plumwick {
namespace {

constexpr int kInstructionsBetweenLooks = 100;
constexpr int kGameTimeForEachUnitOfAllowance = 4;
constexpr std::size_t kLongestMessage = 400;

int runStep(lua_State* lua) {
    (*static_cast<const Script::Step*>(lua_touserdata(lua, 1)))(lua);
    return 0;
}

std::string messageAtTop(lua_State* lua) {
    if (lua_type(lua, -1) != LUA_TSTRING) return "the script raised an error without a message";
    return std::string(std::string_view(lua_tostring(lua, -1)).substr(0, kLongestMessage));
}

}  // namespace

/// Keeps a Lua function for as long as the stage may call it. The stage may outlive the script.
class Script::Reference {
public:
    Reference(Script& script, int slot) : script_(script.weak_from_this()), slot_(slot) {
        ++script.callbacks_;
    }
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    ~Reference() {
        const auto script = script_.lock();
        if (!script) return;
        --script->callbacks_;
        luaL_unref(script->lua_.get(), LUA_REGISTRYINDEX, slot_);
    }

    void call() const {
        // Held to the end of the call, since the handler may take away the level that owns the
        // script.
        const auto script = script_.lock();
        if (!script) return;
        script->run([slot = slot_](lua_State* lua) {
            if (slot == LUA_REFNIL) return;
            lua_rawgeti(lua, LUA_REGISTRYINDEX, slot);
            lua_call(lua, 0, 0);
        });
    }

private:
    std::weak_ptr<Script> script_;
    int slot_;
};

// lua_ has to stay the last member: lua_newstate calls allocate at once, which needs memory_ set,
// and lua_close calls it again while the other members still exist.
Script::Script(LevelHost& host, Clip::Ptr level, Log log)
    : host_(host),
      level_(std::move(level)),
      log_(std::move(log)),
      allowance_(limits::kCallTime),
      lastCall_(host.stage().now()),
      lua_(lua_newstate(allocate, this), lua_close) {
    if (!lua_) throw PackageError("cannot start Lua");
    lua_sethook(lua_.get(), watchTime, LUA_MASKCOUNT, kInstructionsBetweenLooks);
}

Script& Script::of(lua_State* lua) {
    void* self = nullptr;
    lua_getallocf(lua, &self);
    return *static_cast<Script*>(self);
}

void* Script::allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize) {
    std::size_t& used = static_cast<Script*>(self)->memory_;
    // For a new block Lua passes a type code as oldSize, which must not be taken off.
    const std::size_t others = used - (block ? oldSize : 0);
    if (newSize == 0) {
        std::free(block);
        used = others;
        return nullptr;
    }
    // others never exceeds the limit, so the difference cannot wrap. With 608 bytes left, a block
    // of 100 can grow to 708 but not to 709. After a refusal the old block and the count stay as
    // they were.
    void* moved = newSize <= limits::kScriptMemory - others ? std::realloc(block, newSize) : nullptr;
    if (moved) used = others + newSize;
    return moved;
}

void Script::watchTime(lua_State* lua, lua_Debug* /*where*/) {
    if (threadTime() > of(lua).deadline_) luaL_error(lua, "the script ran too long");
}

void Script::define(const std::string& source) {
    // Uses protect and not run, so it works with the level off screen and leaves the error for
    // checkAlive to throw to the caller.
    protect([&](lua_State* lua) {
        openSandbox(lua);
        if (luaL_loadbufferx(lua, source.data(), source.size(), "@level.lua", "t") != LUA_OK) lua_error(lua);
        lua_call(lua, 0, 0);
        if (lua_getglobal(lua, "start") != LUA_TFUNCTION) throw PackageError("level.lua defines no start");
    });
    checkAlive();
}

void Script::run(const Step& step) {
    if (failure_ || !level_->onScreen()) return;
    protect(step);
    // A nested failure leaves this to the outermost call; on the way there, guarded raises it
    // again through checkAlive.
    if (failure_ && depth_ == 0) giveUp();
}

void Script::protect(const Step& step) {
    if (depth_++ == 0) beginCall();
    lua_State* lua = lua_.get();
    lua_pushcfunction(lua, guarded<runStep>);
    lua_pushlightuserdata(lua, const_cast<Step*>(&step));
    if (lua_pcall(lua, 1, 0, 0) != LUA_OK) {
        if (!failure_) failure_ = messageAtTop(lua);
        lua_pop(lua, 1);
    }
    if (--depth_ == 0) endCall();
}

// Calls share one allowance, so that many short ones, such as a chain of delays of no length, cannot hold
// up the game any longer than one long one.
void Script::beginCall() {
    const Duration now = host_.stage().now();
    const Duration earned = (now - std::exchange(lastCall_, now)) / kGameTimeForEachUnitOfAllowance;
    // With 200 ms left, 100 ms of game time raise the allowance to 225 ms; 400 ms would make it
    // 300, which is cut to 250.
    deadline_ = threadTime() + std::min<Duration>(allowance_ + earned, limits::kCallTime);
    jumps_ = 0;
}

void Script::endCall() {
    allowance_ = deadline_ - threadTime();
    // Catches what watchTime had no chance to see: time spent in C++, or taken off by a save,
    // after its last look.
    if (allowance_ < Duration{} && !failure_) failure_ = "the script ran too long";
}

// The script may have had the options button hidden or covered, and it is the player's way out.
void Script::giveUp() {
    log_(*failure_);
    if (!level_->onScreen()) return;
    level_->removeFromParent();
    host_.ophide().setVisible(false);
    host_.options().setVisible(true);
    for (int level = kBuiltInLevels + 1; level <= kLevelCount; ++level) host_.stopClock(level);
}

Callback Script::callback(int index) {
    if (callbacks_ >= limits::kCallbacks) throw PackageError("too many handlers, delays and tweens");
    lua_pushvalue(lua_.get(), index);
    const int slot = luaL_ref(lua_.get(), LUA_REGISTRYINDEX);
    // Copies of the callback share one Reference, so they count once, and the slot is freed with
    // the last of them.
    return [reference = std::make_shared<Reference>(*this, slot)] { reference->call(); };
}

void Script::countJump() {
    if (++jumps_ > limits::kJumpsInACall) throw PackageError("too many jumps in one call");
}

// At 10 ms each, 25 saves use up even a full allowance of 250 ms.
void Script::countSave() { deadline_ -= limits::kTimeOfASave; }

void Script::checkAlive() const {
    if (failure_) throw PackageError(*failure_);
}

}  // namespace plumwick

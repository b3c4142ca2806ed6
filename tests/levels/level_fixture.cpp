/*
 * Runs a level's scripted walkthrough and can halt it just before a chosen command: a hook on the
 * player throws a local type, which unwinds the script and is caught here.
 */
#include "levels/level_fixture.h"

#include <utility>

namespace plumwick {

bool Play::walkUntil(const std::function<bool(const std::string&)>& reached) {
    struct Reached {};
    const auto watcher = player.beforeCommand;
    player.beforeCommand = [&](const std::string& command) {
        if (watcher) watcher(command);
        if (reached(command)) throw Reached{};
    };
    bool stopped = false;
    try {
        player.settle();
        if (!player.escaped()) walkthroughs().at(player.level().plan().number)(player);
        player.wait(3s);
    } catch (const Reached&) {
        stopped = true;
    }
    // The earlier hook must come back, as the temporary one refers to locals of this call.
    player.beforeCommand = watcher;
    return stopped;
}

bool Play::finish() {
    walkUntil([](const std::string&) { return false; });
    return player.escaped();
}

}  // namespace plumwick

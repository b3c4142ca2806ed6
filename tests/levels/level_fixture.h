#pragma once

#include <gmock/gmock.h>

#include "support/shipped_art.h"
#include "walkthroughs/walkthroughs.h"

namespace plumwick {

/// A game that has just started a level.
struct Play {
    explicit Play(int level, std::uint64_t seed = 1)
        : driver(shippedArt(), {.seed = seed}), player(driver, level) {}

    /// Follows the walkthrough, and stops before the first command for which `reached` holds.
    bool walkUntil(const std::function<bool(const std::string& command)>& reached);
    /// Follows the walkthrough until the flag is set.
    bool walkUntil(const Flag& flag) {
        return walkUntil([&](const std::string&) { return player.has(flag); });
    }
    /// Settles and follows the walkthrough to the level-complete screen. Says whether that is shown.
    bool finish();

    Driver driver;
    Player player;
};

}  // namespace plumwick

#pragma once

#include <random>
#include <set>

#include "walkthroughs/player.h"

namespace plumwick {

/// A restless player: taps, drags and waits at random, but never leaves the level by the options panel.
class Wanderer {
public:
    Wanderer(Player& player, std::uint64_t seed) : player_(player), dice_(seed) {}

    int below(int limit) { return static_cast<int>(dice_() % static_cast<std::uint64_t>(limit)); }
    void act();
    /// Throws if the bar or the panels are in a state that they must never be in.
    void checkRules();

private:
    Point anywhere() { return {static_cast<double>(below(1334)), static_cast<double>(below(750))}; }
    std::optional<Point> someControl();
    void touch(const std::vector<Point>& way);

    Player& player_;
    std::mt19937_64 dice_;
    std::set<int> everHeld_;
    std::set<int> spent_;
};

}  // namespace plumwick

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "clips/puzzle_clip.h"
#include "engine/level.h"
#include "playtest/driver.h"

namespace plumwick {

/// Plays a level through the test driver, by taps that a finger could make. It looks at the level to
/// decide what to do, but changes nothing by any other way. A command that fails throws.
class Player {
public:
    /// Starts the level.
    Player(Driver& driver, int level);
    /// Takes over the level on screen.
    explicit Player(Driver& driver) : driver_(driver), level_(dynamic_cast<Level*>(driver.level())) {}

    /// Sees every driver command before it runs. It may throw to interrupt the player.
    std::function<void(const std::string& command)> beforeCommand;
    /// Carries commands out in the driver's stead, if set.
    std::function<std::string(const std::string& command)> perform;

    // What the player knows.
    Driver& driver() const { return driver_; }
    Level& level() const;
    bool escaped() const;
    bool has(const Flag& flag) const { return level().flag(flag.name); }
    bool took(int item) const { return level().taken(item); }
    bool holds(int item) const { return level().inventory().holds(item); }
    Clip& clip(const std::string& name) const;
    int frame(const std::string& name) const { return clip(name).frame(); }
    bool canTap(const std::string& name) const;

    // Single actions.
    std::string run(const std::string& command);
    void tap(const std::string& name);
    /// Taps those that can be reached, in order.
    void tapIfThere(const std::vector<std::string>& names);
    void drag(const std::vector<Point>& way);
    void wait(Duration time);

    // Getting about.
    /// Shuts whatever lies over the level and lets every animation end.
    void settle();
    /// Returns to the first view (or the camera to its home), then taps its way along.
    void go(const std::vector<std::string>& way);

    // Items.
    void take(int item);
    /// Pages the bar to the item and taps its icon.
    void select(int item);
    void useOn(int item, int target);
    void openPanel(int item);
    void closePanel();
    /// Opens the item's panel, taps what is there of `buttons`, and closes it.
    void examine(int item, const std::vector<std::string>& buttons = {});

    // Locks. Each makes at least one move, since a lock is only tested by a move, and waits for the effect.
    void dial(const Series& controls, const std::vector<int>& answer,
              const std::optional<Series>& stepped = {});
    void type(const std::string& keys, const std::string& clear, const std::string& code);
    void swapInto(const Series& tiles, const std::vector<int>& answer);
    /// `answer` is empty for tiles that must all stand upright.
    void rotateTo(const Series& tiles, const std::vector<double>& answer = {});
    void setClock();

private:
    void home();

    Driver& driver_;
    Level* level_;
};

}  // namespace plumwick

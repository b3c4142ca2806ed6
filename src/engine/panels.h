#pragma once

#include "engine/level_plan.h"

namespace plumwick {

/// A level's close-up panels, and the blocker that keeps taps off the view beneath them.
class Panels {
public:
    /// Adds the blocker and the parked panels to the level's clip.
    Panels(Level& level, const LevelPlan& plan);
    Panels(const Panels&) = delete;
    Panels& operator=(const Panels&) = delete;

    /// Wires the panels' contents.
    void begin();
    /// Does nothing if the item has no panel or one is open already.
    void open(int item);
    /// The open panel, or null.
    const Panel* shown() const { return shown_; }
    /// Shows or hides the blocker for a playing clip. Under an open panel it stays.
    void setBlocked(bool blocked);

private:
    void requestClose(const Panel& panel);
    void close(const Panel& panel);
    Scene sceneOf(const Panel& panel) const;

    Level& level_;
    const LevelPlan& plan_;
    Clip& blocker_;
    Clip& dimmer_;
    std::map<int, Clip*> clips_;
    const Panel* shown_ = nullptr;
    bool closing_ = false;
};

}  // namespace plumwick

#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <utility>

#include "stage/geometry.h"

namespace plumwick {

/// Boils SDL's events down to what the game knows: one pointer, the back key, and being in front or not.
class Input {
public:
    /// Points are in stage units.
    struct Listener {
        std::function<void(Point)> press;
        std::function<void(Point)> move;
        std::function<void(Point)> release;
        std::function<void()> backKey;
        std::function<void()> activate;
        std::function<void()> deactivate;
    };

    explicit Input(Listener listener) : listener_(std::move(listener)) {}

    void handle(const SDL_Event& event, Point windowSize);

private:
    /// A finger on a touch screen, or the mouse.
    using Source = std::pair<SDL_TouchID, SDL_FingerID>;
    enum class Phase { Down, Moved, Up };

    void mouse(Phase phase, Uint32 which, Point inWindow, Point windowSize);
    void finger(Phase phase, const SDL_TouchFingerEvent& event);
    void point(Phase phase, Source source, Point fraction);
    void windowChanged(Uint8 change);
    void setActive(bool active);

    Listener listener_;
    std::optional<Source> holder_;  // whatever pressed first has the pointer until it lets go
    bool active_ = true;
};

}  // namespace plumwick

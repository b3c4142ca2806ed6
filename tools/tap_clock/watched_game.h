// The game, started on the X display in $DISPLAY, with a finger to tap it and an ear for each change to the
// pixels of its window.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <span>

#include "tap_clock/screen_file.h"

namespace plumwick {

using Clock = std::chrono::steady_clock;

class WatchedGame {
public:
    /// Starts the game and waits for its window. Throws if the display lacks the damage or test extensions.
    explicit WatchedGame(std::span<char* const> command);
    WatchedGame(const WatchedGame&) = delete;
    WatchedGame& operator=(const WatchedGame&) = delete;
    /// Ends the game.
    ~WatchedGame();

    Clock::time_point started() const { return started_; }
    /// Where the window is on the screen, and its size.
    PixelArea area() const;
    /// Presses and lets go at once, at a point of the screen; gives the moment the tap left for the display.
    Clock::time_point tap(Pixel at);
    /// Waits for the window's pixels to change, at most until `until`, and gives the moment it heard so.
    /// Changes heard of together are one. Throws if the game has ended.
    std::optional<Clock::time_point> nextChange(Clock::time_point until);

private:
    void waitForWindow();
    bool damaged();
    void checkRunning();

    Display* display_ = nullptr;
    int damageEvents_ = 0;
    Clock::time_point started_;
    pid_t game_ = -1;
    ::Window window_ = 0;
    Damage damage_ = 0;
};

}  // namespace plumwick

#pragma once

#include <chrono>
#include <functional>

#include "platform/draw/renderer.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/input.h"
#include "platform/window/window.h"

namespace plumwick {

/// Runs a stage in a window on the real clock, asleep whenever nothing happens.
class GameLoop {
public:
    struct Hooks {
        std::function<void()> backKey;
        std::function<void()> activate;
        std::function<void()> deactivate;
        /// Called each time the loop wakes, to take in what other threads have finished.
        std::function<void()> poll;
        /// Hears of art that could not be drawn as asked.
        std::function<void(const std::string&)> log;
    };

    GameLoop(Window& window, Stage& stage, const Hooks& hooks);

    /// Returns once the window is closed or the application exits.
    void run();
    /// Ends the loop's sleep. Any thread may call it.
    static void wake();

private:
    Duration now() const;
    void sleep() const;
    void handle(const SDL_Event& event);
    void draw();

    Window& window_;
    Stage& stage_;
    std::function<void()> poll_;
    Input input_;
    Renderer renderer_;
    FramePacer pacer_{stage_};
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    bool running_ = true;
};

}  // namespace plumwick

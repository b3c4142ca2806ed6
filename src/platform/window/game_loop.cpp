/*
 * Drives the stage from the real clock. Each round sleeps until an event or the pacer's next wake
 * time, brings the stage up to date, handles all waiting events, polls for finished work and draws
 * if the pacer asks for a frame.
 */
#include "platform/window/game_loop.h"

#include <algorithm>

namespace plumwick {

GameLoop::GameLoop(Window& window, Stage& stage, const Hooks& hooks)
    : window_(window),
      stage_(stage),
      poll_(hooks.poll),
      input_({.press = [&stage](Point point) { stage.press(point); },
              .move = [&stage](Point point) { stage.move(point); },
              .release = [&stage](Point point) { stage.release(point); },
              .backKey = hooks.backKey,
              .activate = hooks.activate,
              .deactivate = hooks.deactivate}),
      renderer_(hooks.log) {}

void GameLoop::run() {
    while (running_) {
        sleep();
        // Taps must meet the stage as it is now, not as it was before the sleep.
        stage_.advanceTo(now());
        for (SDL_Event event; running_ && SDL_PollEvent(&event) != 0;) handle(event);
        poll_();
        stage_.advanceTo(now());  // so that what a tap put off for no time is in the same frame
        if (pacer_.takeFrame()) draw();
        window_.showHand(stage_.tappableAt(stage_.pointer()));
    }
}

void GameLoop::wake() {
    // The event carries nothing; its arrival ends the wait, and the poll in the same round picks
    // up the work.
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

Duration GameLoop::now() const {
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - start_);
}

void GameLoop::sleep() const {
    constexpr int kForever = -1;
    const auto wake = pacer_.nextWake();
    // Rounded up, since 0.4 ms cut to 0 would make the loop spin until the time came. An overdue
    // wake becomes 0 below.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(wake.value_or(Duration{}) - now());
    // With a null event SDL leaves what arrived in the queue, for the loop to fetch.
    SDL_WaitEventTimeout(nullptr, wake ? std::max(0, static_cast<int>(left.count())) : kForever);
}

void GameLoop::handle(const SDL_Event& event) {
    const auto windowWas = [&](Uint8 what) {
        return event.type == SDL_WINDOWEVENT && event.window.event == what;
    };
    if (event.type == SDL_QUIT) running_ = false;
    if (windowWas(SDL_WINDOWEVENT_EXPOSED) || windowWas(SDL_WINDOWEVENT_SIZE_CHANGED)) pacer_.invalidate();
    input_.handle(event, window_.size());
}

void GameLoop::draw() {
    const Bitmap& picture = window_.picture();
    // The pacer already counts this frame as drawn, so an incomplete one has to be marked stale
    // again.
    if (!renderer_.drawLive(stage_, picture)) pacer_.invalidate();
    window_.present();
    // Comes after presenting, so that work for later frames does not hold this one back.
    renderer_.drawAhead(stage_, picture);
}

}  // namespace plumwick

/*
 * Draws the stage into a bitmap and tells when each frame was finished, or how long a cold one
 * took.
 */
#include "bench/screen.h"

#include <algorithm>
#include <iostream>
#include <thread>

namespace plumwick::bench {

namespace {

// As the game logs it, so that a run shows what the player would have missed.
void logTrouble(const std::string& line) { std::cerr << "bench: " + line + "\n"; }

}  // namespace

Screen::Screen(const Stage& stage, int width, int height)
    : stage_(stage), picture_(width, height, CAIRO_FORMAT_RGB24), renderer_(logTrouble) {}

Clock::time_point Screen::draw() {
    drawn_ = stage_.revision();
    while (true) {
        const Clock::time_point begun = Clock::now();
        const bool sharp = renderer_.drawLive(stage_, picture_);
        // Taken before drawAhead(), whose work is for later frames and no part of this one's time.
        const Clock::time_point finished = Clock::now();
        renderer_.drawAhead(stage_, picture_);
        if (sharp || inFlight()) return finished;
        std::this_thread::sleep_until(begun + kFramePeriod);
    }
}

bool Screen::inFlight() const {
    const DrawnScene scene = sceneOf(stage_, kStageArea, Moment::Now);
    return std::ranges::any_of(scene.pieces(), &DrawnScene::flying);
}

Clock::duration Screen::drawCold() const {
    const Clock::time_point begun = Clock::now();
    // This renderer lives for one line, so that nothing from earlier frames helps it. Its making
    // and its end are timed too.
    Renderer().draw(stage_, picture_);
    return Clock::now() - begun;
}

}  // namespace plumwick::bench

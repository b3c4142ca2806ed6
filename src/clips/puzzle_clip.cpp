/*
 * Carries out the shared work on numbered controls: reading and setting their frames, arming and
 * disarming them, and finishing a puzzle. Controls are looked up by name at each use, so a series
 * holds no clips itself.
 */
#include "clips/puzzle_clip.h"

#include "nature/random_number.h"
#include "stage/stage.h"

namespace plumwick {

std::vector<int> Series::frames(const Scene& puzzle) const {
    std::vector<int> shown;
    for (int n = 1; n <= count; ++n) shown.push_back(at(puzzle, n).frame());
    return shown;
}

void Series::sendTo(const Scene& puzzle, const std::vector<int>& frames) const {
    int number = 0;
    // Frames go by position: {3, 1} sends control 1 to frame 3 and control 2 to frame 1. The list
    // should not be longer than the series.
    for (const int frame : frames) at(puzzle, ++number).gotoAndStop(frame);
}

void Series::sendAllTo(const Scene& puzzle, int frame) const {
    for (int n = 1; n <= count; ++n) at(puzzle, n).gotoAndStop(frame);
}

void Series::arm(const Scene& puzzle, Event event,
                 const std::function<void(const Scene&, int)>& tapped) const {
    for (int n = 1; n <= count; ++n)
        at(puzzle, n).arm(event, "click_fun", [tapped, puzzle, n] { tapped(puzzle, n); });
}

void Series::disarm(const Scene& puzzle) const {
    for (int n = 1; n <= count; ++n) at(puzzle, n).disarm();
}

Step solved(Duration delay, const Step& effect) { return {after(delay, effect), interAd()}; }

void succeed(const Scene& puzzle, const Series& controls, Afterwards afterwards, const Step& success) {
    // Disarming comes first, so controls that the success step arms again stay armed.
    if (afterwards == Afterwards::SwitchOff) controls.disarm(puzzle);
    success.run(puzzle);
}

std::vector<int> shuffled(const Scene& scene, int low, int high) {
    return randomNumber::generateRandom(low, high, [&] { return scene.self.stage().random(); });
}

}  // namespace plumwick

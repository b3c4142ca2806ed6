/*
 * Turns a press on a control into one step of its wheel, then compares the frames of the whole
 * series with the answer. Arming checks the art first, since turn() wraps at the clip's real frame
 * count.
 */
#include "clips/wheel_lock.h"

#include <algorithm>

namespace plumwick {
namespace {

const Series& wheelsOf(const WheelLock& lock) { return lock.stepped ? *lock.stepped : lock.controls; }

void checkArt(const Scene& scene, const WheelLock& lock) {
    for (int n = 1; n <= lock.controls.count; ++n) {
        const Clip& wheel = wheelsOf(lock).at(scene, n);
        // One number serves all: with frames {4}, wheel 3 reads index min(3, 1) - 1 = 0. An empty
        // list makes at() throw.
        const int wanted = lock.frames.at(std::min(static_cast<std::size_t>(n), lock.frames.size()) - 1);
        if (wheel.frameCount() != wanted)
            throw StageError(wheel.path() + numbered(" should have frames 1 to ", wanted));
    }
}

void turn(const Scene& scene, const WheelLock& lock, int number) {
    Clip& wheel = wheelsOf(lock).at(scene, number);
    // Of four frames, 3 % 4 + 1 gives 4 and 4 % 4 + 1 gives 1. The answer is tested below even
    // when nothing stepped.
    if (lock.turns.holds(scene)) wheel.gotoAndStop(wheel.frame() % wheel.frameCount() + 1);
    if (wheelsOf(lock).frames(scene) == lock.answer && lock.gate.holds(scene)) {
        succeed(scene, lock.controls, lock.afterwards, lock.success);
    }
}

}  // namespace

Step wheelLock(const WheelLock& lock) {
    return [rules = std::make_shared<const WheelLock>(lock)](const Scene& scene) {
        checkArt(scene, *rules);
        rules->controls.arm(scene, Event::Press,
                            [rules](const Scene& puzzle, int n) { turn(puzzle, *rules, n); });
    };
}

}  // namespace plumwick

/*
 * Puts together the step lists that end a level. Each hides the options, has progress saved and
 * scored, and ends with a delayed move to `escapepage`; they differ in what else is hidden or
 * blocked.
 */
#include "clips/exit_door.h"

#include "engine/camera.h"
#include "engine/level.h"

namespace plumwick {
namespace {

void hideBar(const Scene& scene) { scene.level.inventory().hide(); }
void hideOptions(const Scene& scene) { scene.level.host().options().setVisible(false); }
void saveAndScore(const Scene& scene) { scene.level.saveAndScore(); }

Step tweeningFunc(Duration delay) {
    return inLevel(after(delay, [](const Scene& scene) { scene.level.host().gotoScreen("escapepage"); }));
}

}  // namespace

Step endWithoutControls() { return {hideBack(), hideBar, hideOptions, saveAndScore, tweeningFunc(500ms)}; }

Step endBehindBlocker() { return {holdInput(), hideBack(), hideOptions, saveAndScore, tweeningFunc(500ms)}; }

// The delays add up: saving comes after 300 ms and the screen change 500 ms later.
Step endAfterPause() { return {hideOptions, after(300ms, {saveAndScore, tweeningFunc(500ms)})}; }

Step endWithCamera() {
    return {block(), hideBack(), pbackfunction1(), saveAndScore, hideOptions, tweeningFunc(600ms)};
}

}  // namespace plumwick

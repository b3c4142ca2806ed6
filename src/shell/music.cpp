/*
 * Compares whether the tune should be heard before and after each change of a flag, and calls the
 * sound service only when the answer flips.
 */
#include "shell/music.h"

namespace plumwick {

void Music::restart() {
    // Going silent first gives `change` a flip to see; without it a tune already playing would not
    // start over.
    stop();
    change(wanted_, true);
}

void Music::stop() { change(wanted_, false); }

void Music::setInBackground(bool inBackground) { change(inBackground_, inBackground); }

void Music::armButton(Clip& button) {
    const auto showState = [this, &button] { button.gotoAndStop(muted_ ? 2 : 1); };
    showState();
    button.arm(Event::Click, "muteFunc", [this, showState] {
        change(muted_, !muted_);
        showState();
    });
}

void Music::change(bool& condition, bool value) {
    const bool wasAudible = audible();
    condition = value;
    if (audible() && !wasAudible) sound_.startTune();
    if (!audible() && wasAudible) sound_.stopAll();
}

}  // namespace plumwick

/*
 * Polls the loaded share from a frame handler, which removes itself at the end and leaves the
 * completion callback to a timer.
 */
#include "shell/preloader.h"

#include <cmath>
#include <utility>

namespace plumwick {

using namespace std::chrono_literals;

PreloaderClass::PreloaderClass(Clip& clip, LoadedShare loadedShare, Callback loadCompleteFun)
    : loadedShare_(std::move(loadedShare)), loadCompleteFun_(std::move(loadCompleteFun)) {
    clip.on(Event::EnterFrame, "loadStep", [this, &clip] { loadStep(clip); });
}

void PreloaderClass::loadStep(Clip& clip) {
    constexpr int kComplete = 100;
    const long txtPerct = std::lround(loadedShare_() * kComplete);
    // Even if everything is loaded at the start, this takes 100 frames, over three seconds at
    // thirty a second.
    if (txtPerct > loadedval_) ++loadedval_;
    if (loadedval_ < kComplete) return;
    // Without this, every later frame would schedule the completion again.
    clip.off(Event::EnterFrame, "loadStep");
    clip.after(1s, loadCompleteFun_);
}

}  // namespace plumwick

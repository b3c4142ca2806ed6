#include "platform/window/frame_pacer.h"

#include <algorithm>

namespace plumwick {
namespace {

constexpr Duration kFramePeriod{16'667};

}  // namespace

bool FramePacer::takeFrame() {
    if (stage_.now() < nextFrame_) return false;
    const bool draw = stale();
    // A running tween always wants to be woken at once, even one that moves nothing.
    if (draw || stage_.tweens().running()) nextFrame_ = stage_.now() + kFramePeriod;
    drawn_ = stage_.revision();
    return draw;
}

std::optional<Duration> FramePacer::nextWake() const {
    if (stale()) return nextFrame_;
    const auto wake = stage_.nextWake();
    return wake ? std::optional(std::max(*wake, nextFrame_)) : std::nullopt;
}

}  // namespace plumwick

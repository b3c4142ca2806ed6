/*
 * Animates properties of clips' poses. Starting a tween records one track for each property and
 * sets a timer that ends it; apply then moves the clips to match the clock and drops finished
 * tracks. The clock is the scheduler's, so apply has to be called after each advance.
 */
#include "stage/tweens.h"

#include <cmath>

namespace plumwick {
namespace {

/// Starts and arrives gently.
double eased(double share) { return share * share * (3 - 2 * share); }

}  // namespace

template <typename Predicate>
void Tweens::cancelIf(Predicate predicate) {
    // The timers go first, while the tracks still hold their ids. Cancelling one also drops the
    // tween's callback, even if other properties of that tween carry on.
    for (const Track& track : tracks_) {
        if (predicate(track)) timers_.cancel(track.end);
    }
    std::erase_if(tracks_, predicate);
}

void Tweens::start(Clip& clip, Duration length, std::span<const TweenTarget> targets, Callback done) {
    // An empty function stands in for a missing callback, because an empty Callback from takeNext
    // means that no timer was due.
    const TimerId end = clip.after(
        length, done ? std::move(done) : [] {});
    for (const TweenTarget& target : targets) {
        cancelIf(
            [&](const Track& t) { return t.property == target.property && t.clip.lock().get() == &clip; });
        // Starting from the present pose lets a new tween take over a running one without a jump.
        tracks_.push_back({clip.weak_from_this(), target.property, clip.pose().*target.property, target.value,
                           timers_.now(), length, end});
    }
}

void Tweens::stop(const Clip& clip) {
    cancelIf([&](const Track& track) { return track.clip.lock().get() == &clip; });
}

void Tweens::apply() {
    const auto over = [now = timers_.now()](const Track& track) { return now - track.start >= track.length; };
    for (const Track& track : tracks_) {
        const Clip::Ptr clip = track.clip.lock();
        if (!clip) continue;
        const std::chrono::duration<double> elapsed = timers_.now() - track.start;
        // A track of zero length counts as over at once, so the division is not reached. A quarter
        // of the way through the time, the property has covered about 0.16 of its path.
        clip->set(track.property,
                  over(track) ? track.to : std::lerp(track.from, track.to, eased(elapsed / track.length)));
    }
    std::erase_if(tracks_, [&](const Track& track) { return over(track) || track.clip.expired(); });
}

Pose Tweens::destination(const Clip& clip) const {
    Pose pose = clip.pose();
    for (const Track& track : tracks_) {
        if (track.clip.lock().get() == &clip) pose.*track.property = track.to;
    }
    return pose;
}

}  // namespace plumwick

#pragma once

#include <span>
#include <vector>

#include "stage/clip.h"

namespace plumwick {

/// The running animations of clips' poses.
class Tweens {
public:
    explicit Tweens(Scheduler& timers) : timers_(timers) {}

    void start(Clip& clip, Duration length, std::span<const TweenTarget> targets, Callback done);
    void stop(const Clip& clip);
    /// Puts every animated clip where it belongs at the present time.
    void apply();

    bool running() const { return !tracks_.empty(); }
    /// The pose that the clip will have once its tweens are over.
    Pose destination(const Clip& clip) const;

private:
    /// One property on its way. The tracks of one tween share the timer that ends it.
    struct Track {
        std::weak_ptr<Clip> clip;
        Property property;
        double from;
        double to;
        Duration start;
        Duration length;
        TimerId end;
    };

    template <typename Predicate>
    void cancelIf(Predicate predicate);

    Scheduler& timers_;
    std::vector<Track> tracks_;
};

}  // namespace plumwick

#pragma once

#include "stage/stage.h"

namespace plumwick {

/// Says when to draw and how long to sleep: a frame only if the picture may differ, and 60 a second at most.
class FramePacer {
public:
    explicit FramePacer(const Stage& stage) : stage_(stage) {}

    /// The window lost its picture or changed its size.
    void invalidate() { drawn_.reset(); }
    /// Whether to draw now. If so, the stage counts as drawn.
    bool takeFrame();
    /// When there is next something to do; nothing if only an event can bring any.
    std::optional<Duration> nextWake() const;

private:
    bool stale() const { return drawn_ != stage_.revision(); }

    const Stage& stage_;
    std::optional<std::uint64_t> drawn_;
    Duration nextFrame_{};
};

}  // namespace plumwick

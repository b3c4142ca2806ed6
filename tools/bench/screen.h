#pragma once

#include "platform/draw/renderer.h"

namespace plumwick::bench {

using Clock = std::chrono::steady_clock;

inline constexpr Duration kFramePeriod{16'667};

/// The window's loop without the window: the same calls on the same kind of bitmap.
class Screen {
public:
    Screen(const Stage& stage, int width, int height);

    bool stale() const { return drawn_ != stage_.revision(); }
    /// Draws a frame and returns when it was finished. Only what is in flight may be soft: a picture at
    /// rest is drawn again, sixty times a second, until it is sharp.
    Clock::time_point draw();
    /// Gives the threads that draw ahead until then, or until they are done.
    void leaveUntil(Clock::time_point time) { renderer_.waitUntilIdle(time); }
    /// How long the picture takes with nothing drawn before.
    Clock::duration drawCold() const;

private:
    bool inFlight() const;

    const Stage& stage_;
    Bitmap picture_;
    Renderer renderer_;
    std::uint64_t drawn_ = 0;
};

}  // namespace plumwick::bench

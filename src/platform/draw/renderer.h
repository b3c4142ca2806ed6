#pragma once

#include "platform/draw/compositor.h"
#include "platform/draw/workers.h"

namespace plumwick {

/// Draws the stage, stretched over the whole target, by compositing cached bitmaps. The window and every
/// screenshot come from here. The stage's art must outlive a renderer that has drawn ahead.
class Renderer {
public:
    /// `log` hears, once for each drawing, of one that could not be drawn as asked.
    explicit Renderer(DrawingTrouble log = {}) : cache_(std::move(log)) {}

    /// The sharp picture, however long it takes. Starts no thread.
    void draw(const Stage& stage, const Bitmap& target);

    /// The picture for a player. What is changing its scale or turn is stretched from the nearest bitmap at
    /// hand, while other threads draw where it is heading. Returns whether the picture is the sharp one;
    /// if not, draw again soon.
    bool drawLive(const Stage& stage, const Bitmap& target);

    /// Has other threads load and draw what the stage expects, and the other frames of what it shows.
    /// Returns at once, and does nothing unless either has changed.
    void drawAhead(const Stage& stage, const Bitmap& target);
    void waitUntilIdle(Workers::Deadline latest = Workers::Deadline::max()) {
        workers_.waitUntilIdle(latest);
    }

    /// The memory that the cached pictures take.
    std::size_t packedBytes() const { return cache_.bytes(); }

private:
    /// What the last drawing ahead was planned for.
    struct Outlook {
        std::vector<Expected> expected;
        std::vector<std::pair<const Drawing*, Matrix>> shown;
        bool operator==(const Outlook&) const = default;
    };

    /// The cache's budget and the number of threads that draw grow with the screen.
    void fitTo(const Bitmap& target);
    void finish(const DrawnScene& scene, Compositor::Rasters rasters, const Bitmap& target,
                const Spread& drawing, const Spread& painting);
    Workers::Job jobFor(const Placement& placement);

    RasterCache cache_;
    Compositor compositor_;
    Outlook outlook_;
    Workers workers_;  // last but two, so that its threads end first
    Workers painters_{Workers::forPainting()};
    /// For what a frame waits for: the workers help.
    const Spread spread_ = [this](std::size_t count, const std::function<void(std::size_t)>& part) {
        workers_.together(count, part);
    };
    /// For the frame's bands, which the painters share.
    const Spread painting_ = [this](std::size_t count, const std::function<void(std::size_t)>& part) {
        painters_.together(count, part);
    };
};

}  // namespace plumwick

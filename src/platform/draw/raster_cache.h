#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "platform/draw/raster.h"

namespace plumwick {

/// The rasters made so far. Those used longest ago go when the budget is spent. Any thread may call.
class RasterCache {
public:
    using RasterPtr = std::shared_ptr<const Raster>;

    /// What there is for a placement.
    struct Match {
        RasterPtr raster;    ///< the exact one, or else the nearest that covers it, or null
        bool exact = false;  ///< without a raster: nothing of the piece is seen
        bool busy = false;   ///< some thread is drawing the piece
    };

    /// `log` hears, once for each drawing, of one that could not be drawn as asked.
    explicit RasterCache(DrawingTrouble log = {}) : log_(std::move(log)) {}

    /// The budget grows with the screen.
    void fitTo(const Rect& screen);
    /// A new frame begins: what it finds stays, until the frame after next, whatever the budget says.
    void newFrame();
    /// For the frame, and never waits.
    Match find(const Placement& placement);
    /// How soon a raster is wanted.
    enum class Haste {
        Now,    ///< a frame waits for it
        Ahead,  ///< a guess: it waits while others are drawing a few screens' worth, and gives way to a frame
    };
    /// The exact raster, made now if need be; null if nothing of the piece is seen, or if a guess gave the
    /// piece up to a frame. `spread` may share the drawing out among threads: a guess's drawing only once a
    /// frame waits for it.
    RasterPtr make(const Placement& placement, const Spread& spread = serially, Haste haste = Haste::Now);

    /// Drops the rasters of drawings that nobody else holds any more, such as those of a level long left.
    void forgetOrphans();

    std::size_t bytes() const;
    std::size_t budget() const;
    /// The rasters that the last two frames used.
    std::vector<RasterPtr> rastersOnScreen() const;

private:
    using Lock = std::unique_lock<std::mutex>;
    struct Slot {
        RasterPtr raster;
        std::uint64_t used;
        std::uint64_t shown = 0;  ///< the last frame that found it, if any did
    };
    struct Entry {
        Rect ink;
        std::vector<Slot> slots;
        std::uint64_t used = 0;
        std::uint64_t shown = 0;
    };

    /// A frame's finding, unless `frame` is 0, marks what it found as on screen.
    Match match(const Placement& placement, std::uint64_t frame = 0);
    /// Empty if a frame took the piece over while the guess waited.
    std::optional<RasterPtr> draw(const Placement& placement, Lock& lock, const Spread& spread, Haste haste);
    /// Whether a frame waits for the piece, which another thread is drawing.
    bool hurried(const Piece& piece) const;
    /// Whether a guess of this many pixels may begin drawing.
    bool roomToDraw(double pixels) const;
    Rect regionFor(const Placement& placement, const Entry& entry) const;
    bool onScreen(std::uint64_t shown) const;
    void trim(const Raster* made);
    void tell(const Drawing& drawing, const std::string& line);

    DrawingTrouble log_;
    std::mutex toldMutex_;
    std::set<std::string> told_;  ///< the drawings whose trouble has been logged
    mutable std::mutex mutex_;
    std::condition_variable finished_;
    std::map<Piece, Entry> entries_;
    std::set<Piece> busy_;
    std::set<Piece> waiting_;  ///< busy, but only with guesses that wait for room to draw
    std::set<Piece> hurried_;  ///< busy, and a frame waits for them
    double drawing_ = 0;       ///< the pixels of the bitmaps being drawn
    double screenPixels_ = areaOf(kStageArea);
    std::size_t bytes_ = 0;
    std::uint64_t clock_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace plumwick

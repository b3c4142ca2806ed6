#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <vector>

#include "platform/draw/raster_cache.h"
#include "platform/draw/scene.h"

namespace plumwick {

/// Puts a scene together from rasters, unpacking only the tiles that are seen.
class Compositor {
public:
    /// The raster to show for each piece of the scene that is in sight.
    using Rasters = std::map<const DrawnScene*, RasterCache::Match>;

    /// `spread` may paint bands of the screen's rows at once.
    void paint(const DrawnScene& scene, const Rasters& rasters, const Bitmap& target,
               const Spread& spread = serially);

private:
    /// A blur is slow, and what glows seldom changes.
    struct Glowing {
        DrawnScene group;
        Bitmap picture;
        std::uint64_t frame;
    };
    /// Some rows of the screen, and what painting them needs of its own.
    struct Band {
        Rect rows;
        TileUnpacker unpacker;
        std::optional<Bitmap> spare;  // the largest group's picture that the band has painted
    };
    /// A group's picture that a band painted in the last frame, for any band to paint over.
    struct Spare {
        Bitmap picture;
        std::uint64_t frame;
    };

    void paintParts(cairo_t* canvas, const DrawnScene& group, Band& band);
    void paintGroup(cairo_t* canvas, const DrawnScene& group, Band& band);
    Bitmap pictureOf(const DrawnScene& group, const Rect& area, Band& band);
    Bitmap blankPicture(const Rect& area, Band& band);
    void keepSpare(Band& band);
    void prepareGlows(const DrawnScene& group, Band& whole);
    Rect extent(const DrawnScene& part) const;

    const Rasters* rasters_ = nullptr;  // of the frame being painted
    double scale_ = 1;
    std::uint64_t frame_ = 0;
    std::deque<Band> bands_;
    /// Only as many bands are painted at once as there are threads, so they share their spares: a whole
    /// screen's worth of them at 3840 x 2160 would be 33 MB.
    std::mutex sparesMutex_;
    std::vector<Spare> spares_;
    Band whole_;                   // the whole screen, for glows
    std::deque<Glowing> glowing_;  // a deque, so that this frame's glows may point into it
    /// This frame's picture of each glowing group, made before the bands are painted: a blur reaches across
    /// their edges.
    std::map<const DrawnScene*, const Bitmap*> glows_;
    std::deque<Bitmap> softGlows_;  // of groups still on their way, made afresh each frame
};

}  // namespace plumwick

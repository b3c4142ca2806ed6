#pragma once

#include <map>

#include "platform/draw/raster_cache.h"
#include "platform/draw/scene.h"

namespace plumwick {

/// Puts a scene together from rasters, unpacking only the tiles that are seen.
class Compositor {
public:
    /// The raster to show for each piece of the scene that is in sight.
    using Rasters = std::map<const DrawnScene*, RasterCache::Match>;

    void paint(const DrawnScene& scene, const Rasters& rasters, const Bitmap& target);

private:
    /// A blur is slow, and what glows seldom changes.
    struct Glowing {
        DrawnScene group;
        Bitmap picture;
        std::uint64_t frame;
    };

    void paintParts(cairo_t* canvas, const DrawnScene& group);
    void paintGroup(cairo_t* canvas, const DrawnScene& group);
    Bitmap pictureOf(const DrawnScene& group, const Rect& area);
    const Bitmap& glowingPictureOf(const DrawnScene& group, const Rect& area);
    Bitmap blankBitmap(const Rect& area);
    Rect extent(const DrawnScene& part) const;

    const Rasters* rasters_ = nullptr;  // of the frame being painted
    double scale_ = 1;
    std::uint64_t frame_ = 0;
    TileUnpacker unpacker_;
    std::vector<Glowing> glowing_;
    std::optional<Bitmap> spare_;  // the largest group's picture, for the next frame to paint over
    std::uint64_t spareFrame_ = 0;
};

}  // namespace plumwick

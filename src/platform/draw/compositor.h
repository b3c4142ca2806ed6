#pragma once

#include <map>

#include "platform/draw/raster_cache.h"
#include "platform/draw/scene.h"

namespace plumwick {

/// Puts a scene together from rasters, and keeps the latest of them unpacked.
class Compositor {
public:
    /// The raster to show for each piece of the scene that is in sight.
    using Rasters = std::map<const DrawnScene*, RasterCache::Match>;

    void paint(const DrawnScene& scene, const Rasters& rasters, const Bitmap& target);
    std::size_t bytes() const;

private:
    struct Unpacked {
        Bitmap bitmap;
        std::uint64_t frame;
    };
    /// A blur is slow, and what glows seldom changes.
    struct Glowing {
        DrawnScene group;
        Bitmap picture;
        std::uint64_t frame;
    };

    void paintPart(cairo_t* canvas, const DrawnScene& part);
    void paintPiece(cairo_t* canvas, const DrawnScene& piece, double opacity);
    void paintGroup(cairo_t* canvas, const DrawnScene& group);
    Bitmap pictureOf(const DrawnScene& group, const Rect& area);
    const Bitmap& glowingPictureOf(const DrawnScene& group, const Rect& area);
    Rect extent(const DrawnScene& part) const;
    void keep(const RasterCache::RasterPtr& raster, std::size_t budget);

    const Rasters* rasters_ = nullptr;  // of the frame being painted
    double scale_ = 1;
    std::uint64_t frame_ = 0;
    std::map<RasterCache::RasterPtr, Unpacked> unpacked_;
    std::vector<Glowing> glowing_;
};

}  // namespace plumwick

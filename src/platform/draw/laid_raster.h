#pragma once

#include "platform/draw/raster_cache.h"

namespace plumwick {

/// The pixels of the screen that something opaque lies on.
class Cover {
public:
    void add(const Rect& pixels);
    bool hides(const Rect& pixels) const;

private:
    std::unique_ptr<cairo_region_t, decltype(&cairo_region_destroy)> region_{cairo_region_create(),
                                                                             cairo_region_destroy};
};

/// More pixels than any screen has.
inline constexpr Rect kAnyScreen{0, 0, 1e9, 1e9};

/// A raster as it lies on the screen: pixel on pixel, or stretched and turned as a stand-in.
class LaidRaster {
public:
    /// Only what lies `within` is seen, such as one band of the screen's rows.
    LaidRaster(const Placement& placement, const RasterCache::Match& match, const Rect& within = kAnyScreen);

    Rect extent() const;
    /// The tiles that are neither out of sight nor under the cover.
    std::vector<const Tile*> tilesSeen(const Cover& cover) const;
    void addTo(Cover& cover, const Tile& tile) const;
    void paint(cairo_t* canvas, const std::vector<const Tile*>& tiles, TileUnpacker& unpacker,
               double opacity) const;

private:
    bool upright() const { return toScreen_.b == 0 && toScreen_.c == 0; }
    Rect onScreen(const Rect& part) const;

    const Raster* raster_;
    bool exact_;
    Matrix toScreen_;
    Rect visible_;
};

}  // namespace plumwick

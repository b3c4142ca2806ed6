#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>

#include "stage/geometry.h"

namespace plumwick {

/// Premultiplied ARGB pixels, transparent at first.
class Bitmap {
public:
    Bitmap(int width, int height, cairo_format_t format = CAIRO_FORMAT_ARGB32);
    /// Pixels that belong to someone else, who keeps them for as long as the bitmap lives.
    Bitmap(void* pixels, int width, int height, int stride, cairo_format_t format);

    cairo_surface_t* surface() const { return surface_.get(); }
    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    int stride() const { return cairo_image_surface_get_stride(surface()); }
    std::size_t bytes() const {
        return static_cast<std::size_t>(stride()) * static_cast<std::size_t>(height());
    }
    /// The pixels, with all drawing so far in them.
    unsigned char* pixels() const;
    /// Throws if the file cannot be written.
    void writePng(const std::filesystem::path& file) const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
Canvas canvasOn(const Bitmap& bitmap);
void clipTo(cairo_t* canvas, const Rect& rect);

}  // namespace plumwick

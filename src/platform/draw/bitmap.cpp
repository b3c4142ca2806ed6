/*
 * Wraps cairo image surfaces and contexts in owning pointers and turns failures to create or write
 * a bitmap into exceptions.
 */
#include "platform/draw/bitmap.h"

#include <stdexcept>
#include <string>

namespace plumwick {

Bitmap::Bitmap(int width, int height, cairo_format_t format)
    : surface_(cairo_image_surface_create(format, width, height), cairo_surface_destroy) {
    // cairo reports failure through the surface's status, not a null pointer. The member already
    // owns the surface, so throwing releases it.
    if (cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot make a bitmap of " + std::to_string(width) + " x " +
                                 std::to_string(height));
    }
}

Bitmap::Bitmap(void* pixels, int width, int height, int stride, cairo_format_t format)
    : surface_(cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels), format, width, height,
                                                   stride),
               cairo_surface_destroy) {}

unsigned char* Bitmap::pixels() const {
    // Pending drawing must be finished before the memory is read. Whoever writes to it must call
    // cairo_surface_mark_dirty afterwards.
    cairo_surface_flush(surface());
    return cairo_image_surface_get_data(surface());
}

void Bitmap::writePng(const std::filesystem::path& file) const {
    if (cairo_surface_write_to_png(surface(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

Canvas canvasOn(const Bitmap& bitmap) { return {cairo_create(bitmap.surface()), cairo_destroy}; }

// Narrows the current clip and cannot widen it, so save the canvas first to undo it.
void clipTo(cairo_t* canvas, const Rect& rect) {
    cairo_rectangle(canvas, rect.x, rect.y, rect.width, rect.height);
    cairo_clip(canvas);
}

}  // namespace plumwick

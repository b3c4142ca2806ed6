#include "platform/draw/icon.h"

#include "platform/draw/rasteriser.h"

namespace plumwick {
namespace {

constexpr double kIconSide = 256;  // the units across the icon's file, as a desktop reads it

}  // namespace

Bitmap drawIcon(ArtSource& art, int pixels) {
    Bitmap icon(pixels, pixels);
    const Canvas canvas = canvasOn(icon);
    const double scale = pixels / kIconSide;
    const Rect all{0, 0, static_cast<double>(pixels), static_cast<double>(pixels)};
    for (const Layer& layer : art.symbol("shell/icon")->layers) {
        if (!layer.drawing) continue;  // a clip would be out of place in an icon
        const Bitmap piece = rasterise(*layer.drawing, "", Matrix::scaling(scale, scale), all);
        cairo_set_source_surface(canvas.get(), piece.surface(), 0, 0);
        cairo_paint(canvas.get());
    }
    return icon;
}

}  // namespace plumwick

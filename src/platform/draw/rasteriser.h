// From vector markup to pixels. Both functions keep no state, so any thread may call them.
#pragma once

#include <string_view>

#include "platform/draw/bitmap.h"
#include "stage/symbol.h"

namespace plumwick {

/// The box around everything that the drawing paints, in its own units. `text` fills a text field.
Rect inkBounds(const Drawing& drawing, std::string_view text);

/// The pixels inside `region` of the drawing as `toPixels` maps it.
Bitmap rasterise(const Drawing& drawing, std::string_view text, const Matrix& toPixels, const Rect& region);

}  // namespace plumwick

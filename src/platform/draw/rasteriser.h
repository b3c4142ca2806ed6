// From vector markup to pixels. Any thread may call these.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/draw/bitmap.h"
#include "stage/symbol.h"

namespace plumwick {

/// The box around everything that the drawing paints, in its own units. `text` fills a text field.
Rect inkBounds(const Drawing& drawing, std::string_view text);
/// The same, measured now even if the drawing came with its ink measured.
Rect measuredInk(const Drawing& drawing, std::string_view text);

/// The pixels inside `region` of the drawing as `toPixels` maps it.
Bitmap rasterise(const Drawing& drawing, std::string_view text, const Matrix& toPixels, const Rect& region);

/// How many rows of a large region may be drawn at a time: whole rows of tiles, or all of them.
int bandRowsFor(const Drawing& drawing, const Matrix& toPixels, const Rect& region);

/// Hears what a drawing could not do.
using DrawingTrouble = std::function<void(const std::string& line)>;

/// `rasterise`, for the screen, where nothing may end the game: a drawing that cannot be drawn at this
/// scale is drawn at a smaller one and enlarged, and one that cannot be drawn at all is left out.
/// `trouble` hears why.
Bitmap rasteriseAnyway(const Drawing& drawing, std::string_view text, const Matrix& toPixels,
                       const Rect& region, const DrawingTrouble& trouble);

/// A thread keeps every size and slant of lettering that it has met, some 10 MiB in the end. This gives them
/// up once there are many, which makes the next text slow, so it is called between jobs and frames. Each of
/// the `threads` that letter at once keeps its own, so the more there are, the sooner each gives them up: all
/// together keep about what three did, after 30 texts each.
void limitFonts(std::size_t threads = 3);

}  // namespace plumwick

// Leaves out of a band of a large drawing what lies wholly outside it. A close-up is often the whole room
// drawn at five or six times its size, and librsvg walks every shape of the room for every band, even
// those far off the screen: at 3840 x 2160 a band of such a close-up cost 17 to 31 ms before it drew a
// pixel.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/symbol.h"

namespace plumwick {

/// A drawing's markup and definitions, less what a band does not see.
struct Culled {
    std::string markup;
    std::vector<std::shared_ptr<const std::string>> definitions;
};

/// What of the drawing may be left out of the pixels `viewport` once `toViewport` maps it; nothing if all
/// of it is wanted, if it is not worth finding out, or if its parts were not measured beforehand. Any thread
/// may call.
std::optional<Culled> culledFor(const Drawing& drawing, const Matrix& toViewport, const Rect& viewport);

/// Measures each part of the drawing, two deep, and each part of every group that it holds as a definition.
/// Measuring a room's parts takes as long as drawing a band of it a few times over, so the game's own art is
/// measured before it is played, by tools/inkbook.
PartInks measuredParts(const Drawing& drawing);

}  // namespace plumwick

#pragma once

#include "platform/draw/bitmap.h"
#include "stage/clip.h"

namespace plumwick {

/// How many pixels the glow spreads, at `scale` pixels to the unit.
int glowReach(const Glow& glow, double scale);

/// Paints the glow behind what the bitmap shows.
void addGlow(const Bitmap& bitmap, const Glow& glow, double scale);

}  // namespace plumwick

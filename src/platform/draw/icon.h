// The game's icon, which the desktop shows beside its name.
#pragma once

#include "platform/draw/bitmap.h"
#include "stage/symbol.h"

namespace plumwick {

/// The icon as the art draws it, `pixels` wide and high. The desktop entry's icon is the same file.
Bitmap drawIcon(ArtSource& art, int pixels);

}  // namespace plumwick

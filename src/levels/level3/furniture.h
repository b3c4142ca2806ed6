#pragma once

#include "engine/script.h"

namespace plumwick::parlour {

/// Sets whatever the view shows of the room, near or far, from the flags. It wires no taps.
Step furniture();

}  // namespace plumwick::parlour

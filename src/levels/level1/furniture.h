#pragma once

#include "engine/steps.h"

namespace plumwick::flat {

/// Sets every piece of furniture that the view shows, near or far, as the player has left it.
Step furniture();

}  // namespace plumwick::flat

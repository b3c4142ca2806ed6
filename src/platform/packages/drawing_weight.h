#pragma once

#include "stage/symbol.h"

namespace plumwick {

/// Drawing cannot be interrupted, so what it would cost is judged from the markup first. Throws
/// PackageError for a drawing that is too heavy, or that uses something whose cost has no bound.
void checkWeight(const Drawing& drawing);

}  // namespace plumwick

#pragma once

#include "stage/symbol.h"

namespace plumwick {

/// Drawing cannot be interrupted, so what it would cost is judged from the markup first. Throws
/// PackageError for a drawing that is too heavy, or that uses something whose cost has no bound.
/// `enlargement` is the most that the clips around it do.
void checkWeight(const Drawing& drawing, double enlargement);

/// About how many times longer the map makes a line, at most.
double enlargementOf(const Matrix& matrix);

}  // namespace plumwick

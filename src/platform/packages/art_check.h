#pragma once

#include <stop_token>

#include "stage/symbol.h"

namespace plumwick {

/// Refuses art that would stall or stop the game once on screen: every drawing of every frame is weighed,
/// then drawn on trial. Throws PackageError or StageError.
void checkArt(const Symbol& art, const std::stop_token& stop);

}  // namespace plumwick

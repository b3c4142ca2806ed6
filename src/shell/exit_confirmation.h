#pragma once

#include "stage/clip.h"

namespace plumwick {

/// Asks whether to leave the game, over whatever screen is shown; that screen goes on meanwhile.
void showExitConfirmation(Clip& dialog, Callback quit);

}  // namespace plumwick

// The inventor's three machines. Each has a step that wires it in its own close-up, and one that sets
// it from the flags wherever it is seen.
#pragma once

#include "engine/script.h"

namespace plumwick::workrooms {

Step computerControls();  ///< on behalf of `buty`
Step computerState();
Step printerControls();  ///< on behalf of `pp`
Step printerState();
Step robotControls();  ///< on behalf of `toy`
Step robotState();

}  // namespace plumwick::workrooms

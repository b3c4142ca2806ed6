// The class computer. Each step runs on behalf of `com`, whose frames are: 1 off, 3 asking for its chip,
// 4 offering the lesson.
#pragma once

#include "engine/script.h"

namespace plumwick::schoolhouse {

/// Only its look, for views that show it from afar.
Step farComputer();
/// The monitor, with its switch and the button that starts the lesson.
Step computerScreen();
/// The monitor and the case under it, whose cover hides the chip's socket.
Step wholeComputer();

}  // namespace plumwick::schoolhouse

// The ways in which an exit door ends its level. Progress is always saved before the level is scored.
#pragma once

#include "engine/steps.h"

namespace plumwick {

/// Levels 1 to 5: the controls go, and half a second later the level.
Step endWithoutControls();
/// Levels 6 and 7: the bar stays, and the view takes no more taps.
Step endBehindBlocker();
/// Levels 8 and 9: the open door is seen for a moment first.
Step endAfterPause();
/// Level 10: the camera flies home meanwhile.
Step endWithCamera();

}  // namespace plumwick

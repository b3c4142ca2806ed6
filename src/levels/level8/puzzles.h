// The radio room's locks.
#pragma once

#include "engine/script.h"

namespace plumwick::lighthouse {

Step wexsol1();
Step wexsol2();
Step wexsol3();
Step wexsol4();
Step wexsol5();
Step wexsol6();
Step exitKeypad();

}  // namespace plumwick::lighthouse

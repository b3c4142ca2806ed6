// The parlour's locks.
#pragma once

#include "engine/script.h"

namespace plumwick::parlour {

Step sol1();
Step sol2();
Step sol3();
Step sol4();
Step sol5();
Step sol6();
Step sol7();
Step exitKeypad();

}  // namespace plumwick::parlour

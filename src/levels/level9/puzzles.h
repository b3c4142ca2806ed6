// The conservatory's locks.
#pragma once

#include "engine/script.h"

namespace plumwick::conservatory {

Step wexs1();
Step wexs2();
Step wexs3();
Step wexs4();
Step wexs5();
Step wexs6();
Step wexs7();

}  // namespace plumwick::conservatory

// The schoolhouse's locks.
#pragma once

#include "engine/script.h"

namespace plumwick::schoolhouse {

Step puzp1();
Step puzp2();
Step puzp3();
Step puzp4();
Step puzp5();

}  // namespace plumwick::schoolhouse

// The locks of the inventor's workrooms.
#pragma once

#include "engine/script.h"

namespace plumwick::workrooms {

Step puzs1();
Step puzs2();
Step puzs3();
Step puzs4();
Step puzs5();
Step puzs6();
Step puzs7();

}  // namespace plumwick::workrooms

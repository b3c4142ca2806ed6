// The harbour office's locks.
#pragma once

#include "engine/script.h"

namespace plumwick::office {

Step puz1();
Step puz2();
Step puz3();
Step puz4();
Step puz5();
Step finalpass();

}  // namespace plumwick::office

// The curiosity shop's locks.
#pragma once

#include "engine/script.h"

namespace plumwick::shop {

inline Flag theatreSeen() { return {"gap"}; }
inline Flag bottleSeen() { return gap(22); }
inline Flag fanOpened() { return gap(11); }

/// Arms `qd1` ... `qd8`, which all stand in the picture.
Step puzzles();

}  // namespace plumwick::shop

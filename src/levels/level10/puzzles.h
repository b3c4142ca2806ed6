// The curiosity shop's locks.
#pragma once

#include "engine/script.h"

namespace plumwick::shop {

inline Flag theatreSeen() { return {"gap"}; }
inline Flag bottleSeen() { return gap(22); }
inline Flag fanOpened() { return gap(11); }
/// The four pendants hang, and so the medallions above them too.
inline Condition boardFull() { return use(10) && use(11) && use(12) && use(13); }

/// Arms `qd1` ... `qd8`, which all stand in the picture.
Step puzzles();

}  // namespace plumwick::shop

// The flat names its flags in a way of its own.
#pragma once

#include "engine/script.h"

namespace plumwick::flat {

inline Flag t(int item) { return {numbered("t", item)}; }  ///< the item was taken
inline Flag h(int item) { return {numbered("h", item)}; }  ///< the item was used; h(1) is the fan button
inline Flag c(int n) { return {numbered("c", n)}; }        ///< a clue was read or a lock opened
inline Flag mnb() { return {"mnb"}; }                      ///< the computer is unlocked

}  // namespace plumwick::flat

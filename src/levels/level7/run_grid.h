#pragma once

#include "engine/script.h"

namespace plumwick::schoolhouse {

/// Twenty-five lamps in four runs: `s1`-`s6`, `s7`-`s12`, `s13`-`s18` and `s19`-`s25`. The runs are lit in
/// turn, each in any order, and a press out of turn puts every lamp out. The art scatters them over the grid.
Step runGrid(const Condition& gate, const Step& success);

}  // namespace plumwick::schoolhouse

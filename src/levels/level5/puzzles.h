// The locks of the solicitor's study.
#pragma once

#include "engine/script.h"

namespace plumwick::study {

Step solution1();
Step solution2();
Step solution3();
Step solution4();
Step solution5();
Step solution6();
Step solution7();
Step solution8();
Step solution9();
Step solution10();
Step exitKeypad();

/// Lets the puzzle box's buttons up again, unless the last of them was reached.
Step abandonSolution9();

}  // namespace plumwick::study

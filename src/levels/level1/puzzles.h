/*
 * Declares the steps that wire level 1's puzzles into views and panels.
 */
#pragma once

#include "engine/steps.h"

namespace plumwick::flat {

Step computer();
Step chestLock();
Step pressLock();
Step tankDrawerLock();
Step suitcaseLock();
Step tiledMap();
Step fishBox();
Step exitKeypad();

}  // namespace plumwick::flat

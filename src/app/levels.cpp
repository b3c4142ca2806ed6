/*
 * Fills the registry that maps a class name to a function building that level, and keeps each
 * level's opening beside it. Each entry holds a plain pointer to the level's describing function,
 * so a plan is made afresh whenever a level is built. The same function also runs once at
 * registration.
 */
#include "app/levels.h"

#include "engine/level.h"
#include "levels/level1/level1.h"
#include "levels/level10/level10.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "levels/level4/level4.h"
#include "levels/level5/level5.h"
#include "levels/level6/level6.h"
#include "levels/level7/level7.h"
#include "levels/level8/level8.h"
#include "levels/level9/level9.h"

namespace plumwick {
namespace {

void add(LevelRegistry& levels, const std::string& className, LevelPlan (*describe)()) {
    levels.add(className, [describe](LevelHost& host) { return std::make_unique<Level>(host, describe()); });
    // The opening is stored under the same name, so it can be read without building the level.
    levels.openings[className] = Level::opening(describe());
}

}  // namespace

LevelRegistry builtInLevels() {
    LevelRegistry levels;
    add(levels, "level1", level1);
    add(levels, "level2", level2);
    add(levels, "level3", level3);
    add(levels, "level4", level4);
    add(levels, "level5", level5);
    add(levels, "level6", level6);
    add(levels, "level7", level7);
    add(levels, "level8", level8);
    add(levels, "level9", level9);
    add(levels, "level10", level10);
    return levels;
}

}  // namespace plumwick

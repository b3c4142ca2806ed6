#include "app/levels.h"

namespace plumwick {

LevelRegistry builtInLevels() {
    LevelRegistry levels;
    return levels;
}

}  // namespace plumwick

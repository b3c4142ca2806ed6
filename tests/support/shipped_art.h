#pragma once

#include "platform/art/art_library.h"

namespace plumwick {

/// The game's art, shared by all the tests of one program.
inline ArtSource& shippedArt() {
    static ArtLibrary art(folderReader(PLUMWICK_ART_DIR));
    return art;
}

}  // namespace plumwick

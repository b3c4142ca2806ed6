#pragma once

#include <map>
#include <string>

#include "platform/art/art_library.h"

namespace plumwick {

/// Art written out in a test: the content of each file's `<svg>` by art name. Other files are the game's.
inline FileReader inlineArt(std::map<std::string, std::string> files) {
    return
        [files = std::move(files), game = folderReader(PLUMWICK_SOURCE_DIR "/art")](const std::string& path) {
            const auto found = files.find(path.substr(0, path.rfind('.')));
            return found == files.end() ? game(path) : "<svg>" + found->second + "</svg>";
        };
}

}  // namespace plumwick

/*
 * Finds, builds and keeps symbols by name. A request picks a shelf, looks among its finished
 * symbols and only on a miss parses the SVG file and builds from it. One lock is held all the way,
 * so threads that ask at the same time wait for each other's builds.
 */
#include "platform/art/art_library.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace plumwick {

FileReader folderReader(std::filesystem::path folder) {
    return [folder = std::move(folder)](const std::string& path) -> std::optional<std::string> {
        const std::ifstream file(folder / path, std::ios::binary);
        if (!file) return std::nullopt;
        std::ostringstream content;
        content << file.rdbuf();
        return std::move(content).str();
    };
}

std::shared_ptr<const Symbol> ArtLibrary::symbol(const std::string& name) {
    const std::lock_guard lock(mutex_);
    Shelf& shelf = shelfFor(name);
    if (const auto known = shelf.symbols.find(name); known != shelf.symbols.end()) return known->second;

    if (!shelf.workshop) shelf.workshop = std::make_unique<Workshop>(reader_, book_);
    auto& [files, builder] = *shelf.workshop;
    // "level3/room#door" asks for the element "door" of "level3/room.svg"; without a '#' the whole
    // name is the path.
    const auto hash = name.find('#');
    const std::string id = hash == std::string::npos ? "" : name.substr(hash + 1);
    try {
        // The right side of the assignment runs first, so a build that throws leaves no null entry
        // behind and the next request tries again.
        return shelf.symbols[name] = builder.build(files.element(name.substr(0, hash) + ".svg", id));
    } catch (const StageError& error) {
        throw StageError("art " + name + ": " + error.what());
    }
}

// Forgetting harms no clip, which keeps its own symbol alive.
ArtLibrary::Shelf& ArtLibrary::shelfFor(const std::string& name) {
    constexpr std::size_t kLevelsKept = 2;
    if (!name.starts_with("level")) return shared_;
    const std::string folder = name.substr(0, name.find('/'));
    if (const auto known = std::ranges::find(levels_, folder, &Shelf::folder); known != levels_.end()) {
        levels_.splice(levels_.begin(), levels_, known);
    } else {
        // The finished shared symbols stay; symbol() makes a new workshop at the next miss.
        shared_.workshop.reset();  // the strip's cards have brought in files of every level
        levels_.push_front({folder});
        // The list runs from last used to longest unused, so the back is the one to drop.
        if (levels_.size() > kLevelsKept) levels_.pop_back();
    }
    return levels_.front();
}

}  // namespace plumwick

#include "platform/art/art_library.h"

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
    if (const auto known = symbols_.find(name); known != symbols_.end()) return known->second;

    const auto hash = name.find('#');
    const std::string id = hash == std::string::npos ? "" : name.substr(hash + 1);
    try {
        return symbols_[name] = builder_.build(files_.element(name.substr(0, hash) + ".svg", id));
    } catch (const StageError& error) {
        throw StageError("art " + name + ": " + error.what());
    }
}

}  // namespace plumwick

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

    turnTo(name.substr(0, name.find('/') + 1));
    const auto hash = name.find('#');
    const std::string id = hash == std::string::npos ? "" : name.substr(hash + 1);
    try {
        return symbols_[name] =
                   workshop_->builder.build(workshop_->files.element(name.substr(0, hash) + ".svg", id));
    } catch (const StageError& error) {
        throw StageError("art " + name + ": " + error.what());
    }
}

// Cards stay, since the strip shows all of them after every level. A clip keeps its own symbol alive.
void ArtLibrary::turnTo(const std::string& folder) {
    if (!folder.starts_with("level") || folder == level_) return;
    if (!level_.empty()) {
        workshop_ = std::make_unique<Workshop>(reader_);
        std::erase_if(symbols_, [&](const auto& known) {
            return known.first.starts_with(level_) && !known.first.ends_with("/card");
        });
    }
    level_ = folder;
}

}  // namespace plumwick

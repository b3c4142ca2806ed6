#pragma once

#include <filesystem>
#include <mutex>

#include "platform/art/symbol_builder.h"

namespace plumwick {

/// Reads the art files under a folder.
FileReader folderReader(std::filesystem::path folder);

/// Symbols from SVG files, each read when it is first asked for. docs/art.md has the convention.
class ArtLibrary : public ArtSource {
public:
    explicit ArtLibrary(FileReader reader) : files_(std::move(reader)) {}

    std::shared_ptr<const Symbol> symbol(const std::string& name) override;

private:
    std::mutex mutex_;
    SvgFiles files_;
    SymbolBuilder builder_{files_};
    std::map<std::string, std::shared_ptr<const Symbol>> symbols_;
};

}  // namespace plumwick

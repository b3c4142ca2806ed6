#pragma once

#include <filesystem>
#include <mutex>

#include "platform/art/symbol_builder.h"

namespace plumwick {

/// Reads the art files under a folder.
FileReader folderReader(std::filesystem::path folder);

/// Symbols from SVG files, each read when it is first asked for. docs/art.md has the convention.
/// Reading another level's art makes it forget the last one's, which takes megabytes. Any thread may ask.
class ArtLibrary : public ArtSource {
public:
    explicit ArtLibrary(FileReader reader) : reader_(std::move(reader)) {}

    std::shared_ptr<const Symbol> symbol(const std::string& name) override;

private:
    /// The parsed files, and what has been worked out from them.
    struct Workshop {
        explicit Workshop(const FileReader& reader) : files(reader) {}
        SvgFiles files;
        SymbolBuilder builder{files};
    };

    void turnTo(const std::string& folder);

    std::mutex mutex_;
    FileReader reader_;
    std::unique_ptr<Workshop> workshop_ = std::make_unique<Workshop>(reader_);
    std::string level_;  // the folder of the level last read
    std::map<std::string, std::shared_ptr<const Symbol>> symbols_;
};

}  // namespace plumwick

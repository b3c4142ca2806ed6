#pragma once

#include <filesystem>
#include <list>
#include <mutex>

#include "platform/art/symbol_builder.h"

namespace plumwick {

/// Reads the art files under a folder.
FileReader folderReader(std::filesystem::path folder);

/// Symbols from SVG files, each read when it is first asked for. docs/art.md has the convention.
/// A level's art takes megabytes, so it keeps two levels, as many as the strip offers at once. Any thread
/// may ask.
class ArtLibrary : public ArtSource {
public:
    /// Whether the art's own ink book is read, which saves measuring its drawings. A downloaded level's art
    /// has none: the measures that its package might bring are not to be trusted.
    enum class Book { Read, None };

    explicit ArtLibrary(FileReader reader, Book book = Book::Read)
        : reader_(std::move(reader)),
          book_(book == Book::Read ? reader_(InkBook::kFileName).value_or("") : std::string()) {}

    std::shared_ptr<const Symbol> symbol(const std::string& name) override;

private:
    /// The parsed files, and what has been worked out from them.
    struct Workshop {
        Workshop(const FileReader& reader, const InkBook& book) : files(reader), builder(files, &book) {}
        SvgFiles files;
        SymbolBuilder builder;
    };

    /// What has been read of one level, or of all that is no level's.
    struct Shelf {
        std::string folder;
        std::unique_ptr<Workshop> workshop;
        std::map<std::string, std::shared_ptr<const Symbol>> symbols;
    };

    Shelf& shelfFor(const std::string& name);

    std::mutex mutex_;
    FileReader reader_;
    const InkBook book_;
    Shelf shared_;
    std::list<Shelf> levels_;  // the last used first
};

}  // namespace plumwick

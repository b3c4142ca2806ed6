/*
 * Turns the bytes of a zip into a map from path to content, calling libzip through function
 * pointers that are looked up at run time. `unpack` gets the library, opens the bytes as an
 * archive and reads the entries in turn, each within what the earlier ones left of a single
 * allowance. A missing library, damaged data or a package beyond its limits ends in a
 * PackageError.
 */
#include "platform/packages/archive.h"

#include <zip.h>

#include <array>
#include <memory>

#include "platform/packages/limits.h"
#include "platform/packages/opened_library.h"

namespace plumwick {
namespace {

/// The zip library, opened when the first fetched level is unpacked. It brings the encryption library with
/// it, which would cost every game 1.4 MiB.
class Zip : OpenedLibrary {
public:
    /// Throws PackageError if the library is missing.
    static const Zip& library() {
        static const Zip zip;
        // Tested on every call, because the static object is built even when the library is
        // missing.
        if (!zip.found()) throw PackageError("cannot unpack a package");
        return zip;
    }

    decltype(&zip_source_buffer_create) sourceBufferCreate =
        find<decltype(zip_source_buffer_create)>("zip_source_buffer_create");
    decltype(&zip_source_free) sourceFree = find<decltype(zip_source_free)>("zip_source_free");
    decltype(&zip_open_from_source) openFromSource =
        find<decltype(zip_open_from_source)>("zip_open_from_source");
    decltype(&zip_discard) discard = find<decltype(zip_discard)>("zip_discard");
    decltype(&zip_get_num_entries) getNumEntries = find<decltype(zip_get_num_entries)>("zip_get_num_entries");
    decltype(&zip_get_name) getName = find<decltype(zip_get_name)>("zip_get_name");
    decltype(&zip_fopen_index) fopenIndex = find<decltype(zip_fopen_index)>("zip_fopen_index");
    decltype(&zip_fread) fread = find<decltype(zip_fread)>("zip_fread");
    decltype(&zip_fclose) fclose = find<decltype(zip_fclose)>("zip_fclose");

private:
    Zip() : OpenedLibrary("libzip.so.4") {}
};

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive openArchive(const Zip& zip, std::string_view bytes) {
    // The 0 tells libzip not to free the bytes. It does not copy them either, so they must outlive
    // the archive.
    zip_source_t* source = zip.sourceBufferCreate(bytes.data(), bytes.size(), 0, nullptr);
    Archive archive(source ? zip.openFromSource(source, ZIP_RDONLY, nullptr) : nullptr, zip.discard);
    if (archive) return archive;  // which now owns the source
    // A failed opening leaves the source with the caller, so it is freed here; after a successful
    // one, `discard` frees it along with the archive.
    zip.sourceFree(source);
    throw PackageError("this is no zip file");
}

// The sizes that a zip declares may lie, so what comes out is counted.
std::string readEntry(const Zip& zip, zip_t* archive, zip_uint64_t index, std::size_t room) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip.fopenIndex(archive, index, 0),
                                                                   zip.fclose);
    std::string content;
    std::array<char, 16384> block{};
    while (true) {
        // An entry that cannot be opened is treated as a failed read.
        const zip_int64_t count = entry ? zip.fread(entry.get(), block.data(), block.size()) : -1;
        if (count < 0) throw PackageError("the zip file is damaged");
        if (count == 0) return content;
        content.append(block.data(), static_cast<std::size_t>(count));
        // Checked after each block, so the excess held is at most one block: with 100 bytes of
        // room, a huge entry is stopped within its first 16384 bytes.
        if (content.size() > room) throw PackageError("the package is too large when unpacked");
    }
}

}  // namespace

PackageFiles unpack(std::string_view bytes) {
    const Zip& zip = Zip::library();
    const Archive archive = openArchive(zip, bytes);
    const auto entries = static_cast<zip_uint64_t>(zip.getNumEntries(archive.get(), 0));
    if (entries > limits::kFiles) throw PackageError("the package has too many files");

    PackageFiles files;
    std::size_t room = limits::kUnpackedBytes;
    for (zip_uint64_t index = 0; index < entries; ++index) {
        std::string content = readEntry(zip, archive.get(), index, room);
        // With an allowance of 100, entries of 60 and 40 bytes pass and leave 0; one more byte
        // throws, while an empty file still passes.
        room -= content.size();
        // A repeated path keeps the later content, though both used up room.
        if (const char* name = zip.getName(archive.get(), index, 0)) files[name] = std::move(content);
    }
    return files;
}

}  // namespace plumwick

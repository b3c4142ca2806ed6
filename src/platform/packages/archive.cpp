#include "platform/packages/archive.h"

#include <zip.h>

#include <array>
#include <memory>

#include "platform/packages/limits.h"

namespace plumwick {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive openArchive(std::string_view zip) {
    zip_source_t* source = zip_source_buffer_create(zip.data(), zip.size(), 0, nullptr);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
    if (archive) return archive;  // which now owns the source
    zip_source_free(source);
    throw PackageError("this is no zip file");
}

// The sizes that a zip declares may lie, so what comes out is counted.
std::string readEntry(zip_t* archive, zip_uint64_t index, std::size_t room) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0),
                                                                   zip_fclose);
    std::string content;
    std::array<char, 16384> block{};
    while (true) {
        const zip_int64_t count = entry ? zip_fread(entry.get(), block.data(), block.size()) : -1;
        if (count < 0) throw PackageError("the zip file is damaged");
        if (count == 0) return content;
        content.append(block.data(), static_cast<std::size_t>(count));
        if (content.size() > room) throw PackageError("the package is too large when unpacked");
    }
}

}  // namespace

PackageFiles unpack(std::string_view zip) {
    const Archive archive = openArchive(zip);
    const auto entries = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    if (entries > limits::kFiles) throw PackageError("the package has too many files");

    PackageFiles files;
    std::size_t room = limits::kUnpackedBytes;
    for (zip_uint64_t index = 0; index < entries; ++index) {
        std::string content = readEntry(archive.get(), index, room);
        room -= content.size();
        if (const char* name = zip_get_name(archive.get(), index, 0)) files[name] = std::move(content);
    }
    return files;
}

}  // namespace plumwick

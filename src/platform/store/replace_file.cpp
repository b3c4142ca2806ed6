/*
 * Replaces a file by writing a draft beside it and renaming the draft over it, so the name leads
 * to either the old content or the new. The system calls go through a wrapper that retries
 * interrupted ones and throws on other errors, which leaves the target untouched if the draft
 * cannot be finished.
 */
#include "platform/store/replace_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace plumwick {
namespace {

namespace fs = std::filesystem;

template <typename Call>
auto checked(const char* what, Call call) {
    while (true) {
        if (const auto result = call(); result >= 0) return result;
        if (errno != EINTR) throw std::system_error(errno, std::generic_category(), what);
    }
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags)
        : descriptor_(checked("open", [&] { return ::open(path.c_str(), flags | O_CLOEXEC, 0600); })) {}
    ~OpenFile() { ::close(descriptor_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    void write(std::string_view bytes) const {
        // The system may take only part of the bytes at a time.
        while (!bytes.empty()) {
            const auto written =
                checked("write", [&] { return ::write(descriptor_, bytes.data(), bytes.size()); });
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }
    void sync() const {
        checked("fsync", [&] { return ::fsync(descriptor_); });
    }
    /// Waits its turn, on a file system that has locks.
    void lock() const { ::flock(descriptor_, LOCK_EX); }

private:
    int descriptor_;
};

}  // namespace

void replaceFile(const fs::path& file, std::string_view content) {
    const fs::path folderPath = fs::absolute(file).parent_path();
    fs::create_directories(folderPath);
    // Closing this descriptor gives up the lock. It is declared before the draft and so is closed
    // after it.
    const OpenFile folder(folderPath, O_RDONLY | O_DIRECTORY);
    folder.lock();  // two running games share the draft's name

    const fs::path draftPath = file.string() + ".new";
    const OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
    draft.write(content);
    // Must come before the rename, or a power cut could leave the new name on content that never
    // reached the disk.
    draft.sync();
    fs::rename(draftPath, file);
    // The rename is a change to the folder, which needs a sync of its own.
    folder.sync();
}

}  // namespace plumwick

/*
 * Keeps named numbers in memory and writes them to disk only on a flush. At the start a missing
 * file means an empty store, while one that cannot be read or parsed is renamed out of the way. If
 * the renaming fails, a flag stays set and each flush tries it again before it writes.
 */
#include "platform/store/json_store.h"

#include <cmath>
#include <fstream>

#include "platform/store/replace_file.h"

namespace plumwick {
namespace {

namespace fs = std::filesystem;

// 65536 bytes; a larger file counts as unreadable.
constexpr std::size_t kLargestFile = 64U << 10U;

std::optional<Numbers> read(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size > kLargestFile) return std::nullopt;
    std::string text(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(text.data(), std::ssize(text))) return std::nullopt;
    return parseNumbers(std::move(text));
}

}  // namespace

JsonStore::JsonStore(fs::path file, Log log) : file_(std::move(file)), log_(std::move(log)) {
    std::error_code ignored;
    // Other failures, such as a folder that may not be entered, go on to the read and count as
    // unreadable, not as empty.
    if (fs::status(file_, ignored).type() == fs::file_type::not_found) return;
    if (auto numbers = read(file_)) {
        numbers_ = std::move(*numbers);
        return;
    }
    unreadableInPlace_ = true;
    try {
        setAside();
    } catch (const fs::filesystem_error& error) {
        log_(std::string("saved progress is unreadable and cannot be set aside: ") + error.what());
    }
}

void JsonStore::setAside() {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = file_.string() + ".unreadable-" + std::to_string(number);
    }
    // The file may have gone since it was found unreadable; then there is nothing left to protect.
    if (fs::exists(file_)) {
        fs::rename(file_, aside);
        log_("saved progress is unreadable; it was set aside as " + aside.string());
    }
    unreadableInPlace_ = false;
}

std::optional<double> JsonStore::get(const std::string& key) const {
    const auto found = numbers_.find(key);
    return found == numbers_.end() ? std::nullopt : std::optional(found->second);
}

void JsonStore::set(const std::string& key, double value) {
    // JSON has no infinity or NaN, so such a value is dropped and the key keeps its former one.
    if (std::isfinite(value)) numbers_[key] = value;
}

void JsonStore::flush() {
    try {
        // If this throws, the save below is skipped and the old file stays.
        if (unreadableInPlace_) setAside();
        replaceFile(file_, formatNumbers(numbers_));
    } catch (const std::system_error& error) {
        log_("cannot save progress to " + file_.string() + ": " + error.what());
    }
}

}  // namespace plumwick

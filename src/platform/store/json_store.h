#pragma once

#include <filesystem>

#include "platform/store/json_numbers.h"
#include "shell/services.h"

namespace plumwick {

/// Saved progress as one JSON object in one file. Killed at any moment, the game leaves the old file or
/// the new one. A file that cannot be read is set aside as "NAME.unreadable-1" and the store starts empty.
class JsonStore : public Store {
public:
    JsonStore(std::filesystem::path file, Log log);

    std::optional<double> get(const std::string& key) const override;
    void set(const std::string& key, double value) override;
    void flush() override;

private:
    void setAside();

    std::filesystem::path file_;
    Log log_;
    Numbers numbers_;
    bool unreadableInPlace_ = false;  // someone may yet rescue it, so no save may replace it
};

}  // namespace plumwick

#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plumwick {

/// Whether the condition came to hold. It waits long enough for a very busy machine.
bool eventually(const std::function<bool()>& condition);

std::string contentOf(const std::filesystem::path& file);

/// A program running beside the test, which ends with the test at the latest.
class Process {
public:
    /// All that it prints goes to the file.
    Process(std::vector<std::string> command, std::filesystem::path output);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Waits for its end. Nothing if it crashed or never ended.
    std::optional<int> exitCode();
    std::string output() const { return contentOf(output_); }

private:
    std::filesystem::path output_;
    pid_t id_ = 0;
};

}  // namespace plumwick

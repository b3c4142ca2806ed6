/*
 * Runs a program as a child process with its output in a file, and polls for its end. The id is
 * set back to 0 once the child has been collected, which tells the destructor that nothing is left
 * to stop.
 */
#include "process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace plumwick {

using namespace std::chrono_literals;

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 2min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

std::string contentOf(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(content).str();
}

Process::Process(std::vector<std::string> command, std::filesystem::path output)
    : output_(std::move(output)) {
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    // execvp finds the end of the arguments by this null.
    words.push_back(nullptr);

    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot start " + command[0]);
    if (id_ > 0) return;
    // The kernel sends this signal when the parent goes, so the child does not outlive a test that
    // crashes.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int file = creat(output_.c_str(), 0600);
    dup2(file, STDOUT_FILENO);
    dup2(file, STDERR_FILENO);
    execvp(words[0], words.data());
    // Reached only if execvp failed. Unlike exit, it does not flush buffers or run exit handlers
    // copied from the test.
    _exit(127);
}

// Asked first, so that an X server can take its socket away.
Process::~Process() {
    for (const int signal : {SIGTERM, SIGKILL}) {
        if (id_ == 0) return;
        kill(id_, signal);
        // Gives the program up to two minutes to end. If it does, the id is 0 and SIGKILL is not
        // sent.
        exitCode();
    }
}

std::optional<int> Process::exitCode() {
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs, so the polling goes on.
    if (!eventually([&] { return waitpid(id_, &status, WNOHANG) == id_; })) return std::nullopt;
    id_ = 0;
    return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

}  // namespace plumwick

// Plays the game from a script, without a window. docs/playtest.md lists the options and commands.
#include <fstream>
#include <iostream>
#include <limits>
#include <span>

#include "platform/art/art_library.h"
#include "playtest/driver.h"
#include "playtest/words.h"
#include "tool_main.h"

namespace plumwick {
namespace {

constexpr const char* kUsage =
    "usage: playtest [--seed N] [--data DIR] [--package N URL SHA256] [--blind] [SCRIPT]";

struct Invocation {
    DriverOptions options;
    std::string script;
};

Invocation parse(std::span<char*> arguments) {
    // Takes the next argument off the shared span, so the loop below sees only what is left. An
    // option at the end without its value gets the usage message.
    const auto take = [&arguments] {
        if (arguments.empty()) throw std::runtime_error(kUsage);
        std::string word = arguments.front();
        arguments = arguments.subspan(1);
        return word;
    };
    Invocation invocation;
    DriverOptions& options = invocation.options;
    // The log goes to standard error, so standard output carries the answers alone.
    options.log = [](const std::string& line) { std::cerr << line << '\n'; };
    while (!arguments.empty()) {
        const std::string word = take();
        if (word == "--seed") {
            options.seed = numberIn<std::uint64_t>(take(), 0, std::numeric_limits<std::uint64_t>::max());
        } else if (word == "--data") {
            options.data = take();
        } else if (word == "--package") {
            // Only levels beyond the built-in ones are accepted, so a package given here cannot
            // stand in for a built-in level.
            const int level = numberIn(take(), kBuiltInLevels + 1, kLevelCount);
            // A braced list is evaluated from left to right, so the first take() reads the URL and
            // the second the SHA256.
            options.settings.packages[level] = {take(), take()};
        } else if (word == "--blind") {
            options.blind = true;
        } else if (word.starts_with('-') || !invocation.script.empty()) {
            // A second script name ends here as well as an unknown option. A lone "-" does too;
            // standard input is chosen by naming no script.
            throw std::runtime_error(kUsage);
        } else {
            invocation.script = word;
        }
    }
    return invocation;
}

int play(std::istream& script, DriverOptions options) {
    // Declared before the driver, which is given a reference to it, and so destroyed after it.
    ArtLibrary art(folderReader(PLUMWICK_ART_DIR));
    Driver driver(art, std::move(options));
    bool failed = false;
    for (std::string line; std::getline(script, line);) {
        const std::string answer = driver.run(line);
        // Flushed after each answer, so a program that feeds commands through a pipe can read one
        // before it sends the next.
        if (!answer.empty()) std::cout << answer << '\n' << std::flush;
        // An error does not stop the script: the later lines still run, and the exit status of 1
        // tells that at least one failed.
        failed = failed || answer.starts_with("error");
    }
    return failed ? 1 : 0;
}

int run(std::span<char*> arguments) {
    Invocation invocation = parse(arguments);
    if (invocation.script.empty()) return play(std::cin, std::move(invocation.options));
    std::ifstream script(invocation.script);
    // Opening a directory as a stream can succeed on Linux and then read nothing, so it is ruled
    // out separately.
    if (!script || std::filesystem::is_directory(invocation.script)) {
        throw std::runtime_error("cannot read " + invocation.script);
    }
    return play(script, std::move(invocation.options));
}

}  // namespace
}  // namespace plumwick

int main(int argc, char** argv) { return plumwick::runTool("playtest", argc, argv, plumwick::run); }

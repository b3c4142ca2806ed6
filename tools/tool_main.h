// The start of each developer's tool: its arguments in, and any failure said on standard error, under the
// tool's name.
#pragma once

#include <exception>
#include <iostream>
#include <span>

namespace plumwick {

/// Runs `run` on the arguments after the program's name, and gives its exit code, or 1 if it threw.
template <class Run>
int runTool(const char* tool, int argc, char** argv, Run run) {
    try {
        return run(std::span<char*>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << tool << ": " << error.what() << '\n';
        return 1;
    }
}

}  // namespace plumwick

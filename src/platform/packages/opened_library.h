#pragma once

#include <dlfcn.h>

namespace plumwick {

/// A library opened at its first use rather than with the game, and kept open until the game ends, as what
/// it made may be in use on any thread. Each of the libraries that only a fetched level needs would
/// otherwise cost every game its memory, and most players never fetch one.
class OpenedLibrary {
public:
    explicit OpenedLibrary(const char* file) : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {}

    /// The library's function of that name, which is null if it is missing.
    template <class Function>
    Function* find(const char* name) {
        auto* const function = handle_ ? reinterpret_cast<Function*>(dlsym(handle_, name)) : nullptr;
        found_ = found_ && function;
        return function;
    }

    /// Whether the library and every function asked for so far were there.
    bool found() const { return found_; }

private:
    void* handle_;
    bool found_ = handle_ != nullptr;
};

}  // namespace plumwick

/*
 * Maps class names to factory functions, so that an object can be made from a name known only at
 * run time.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "stage/symbol.h"

namespace plumwick {

/// Makes objects by the name of their class.
template <typename Product, typename... Args>
class ClassRegistry {
public:
    using Factory = std::function<std::unique_ptr<Product>(Args...)>;

    // Adding a name again replaces its factory.
    void add(const std::string& className, Factory factory) { factories_[className] = std::move(factory); }

    std::unique_ptr<Product> make(const std::string& className, Args... args) const {
        const auto found = factories_.find(className);
        if (found == factories_.end()) throw StageError("no class named " + className);
        // The arguments go on as lvalues, so a type that Args takes by value must be copyable.
        return found->second(args...);
    }

private:
    std::map<std::string, Factory> factories_;
};

}  // namespace plumwick

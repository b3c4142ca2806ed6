#pragma once

#include <charconv>
#include <sstream>
#include <stdexcept>
#include <string>

#include "stage/geometry.h"

namespace plumwick {

/// The whole word as a number in low ... high. Throws if it is anything else.
template <typename Number>
Number numberIn(const std::string& word, Number low, Number high) {
    Number value{};
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc{} || stop != end) throw std::runtime_error("not a usable number: " + word);
    if (!(value >= low && value <= high)) throw std::runtime_error("out of range: " + word);
    return value;
}

/// One command line, read word by word. A word that is missing or left over throws.
class Words {
public:
    explicit Words(const std::string& line);

    bool done();
    std::string next(const std::string& what);
    /// The next word, which must end the line.
    std::string last(const std::string& what);
    /// All that is left, blanks included.
    std::string rest(const std::string& what);
    /// The X that has been read and the Y that ends the line.
    Point point(const std::string& x);
    void end();

private:
    std::istringstream line_;
};

}  // namespace plumwick

#include "playtest/words.h"

namespace plumwick {

// A word that begins with '#' begins a comment.
Words::Words(const std::string& line) : line_(line.substr(0, (" " + line).find(" #"))) {}

bool Words::done() { return (line_ >> std::ws).eof(); }

std::string Words::next(const std::string& what) {
    std::string word;
    if (!(line_ >> word)) throw std::runtime_error("missing " + what);
    return word;
}

std::string Words::last(const std::string& what) {
    std::string word = next(what);
    end();
    return word;
}

std::string Words::rest(const std::string& what) {
    std::string text = next(what);
    std::string more;
    std::getline(line_, more);
    return text + more.substr(0, more.find_last_not_of(" \t\r") + 1);
}

Point Words::point(const std::string& x) {
    // A finger may be dragged off the screen, but not without limit.
    constexpr double kFarthest = 100'000;
    return {numberIn(x, -kFarthest, kFarthest), numberIn(last("Y"), -kFarthest, kFarthest)};
}

void Words::end() {
    if (!done()) throw std::runtime_error("unexpected " + next(""));
}

}  // namespace plumwick

#pragma once

#include <map>
#include <optional>
#include <string>

namespace plumwick {

using Numbers = std::map<std::string, double>;

/// Those members of a JSON object that are finite numbers. Nothing if the text is no JSON object.
std::optional<Numbers> parseNumbers(std::string text);
std::string formatNumbers(const Numbers& numbers);

}  // namespace plumwick

#pragma once

#include <map>
#include <string>
#include <string_view>

namespace plumwick {

/// The content of each file of a package, by its path.
using PackageFiles = std::map<std::string, std::string>;

/// Unpacks a zip into memory; nothing is written to the disk. Throws PackageError.
PackageFiles unpack(std::string_view zip);

}  // namespace plumwick

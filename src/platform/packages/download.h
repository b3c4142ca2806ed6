#pragma once

#include <stop_token>
#include <string>
#include <string_view>

#include "shell/services.h"

namespace plumwick {

/// In lower-case hex.
std::string sha256Of(std::string_view bytes);

/// The bytes at the address, if they have its digest. Blocks, but gives up at once when asked to stop.
/// Throws PackageError.
std::string downloadVerified(const PackageAddress& address, const std::stop_token& stop);

}  // namespace plumwick

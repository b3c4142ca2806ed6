#pragma once

#include "shell/services.h"

namespace plumwick {

/// The ad identifiers, links and level packages that this build ships with.
Settings shippedSettings();

}  // namespace plumwick

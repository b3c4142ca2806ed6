#pragma once

#include <span>

namespace plumwick {

/// Adds the echoes of a small hall, which take under two seconds to die away.
void addReverb(std::span<float> samples);

}  // namespace plumwick

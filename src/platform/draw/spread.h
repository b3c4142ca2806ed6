// Work that may be shared out among threads.
#pragma once

#include <cstddef>
#include <functional>

namespace plumwick {

/// Runs part(0) ... part(count - 1), perhaps several at once on other threads, and returns when all are
/// done. The first error that a part throws is thrown again.
using Spread = std::function<void(std::size_t count, const std::function<void(std::size_t)>& part)>;

/// Work on fewer pixels is done in one piece: sharing it out would cost more than it saves.
constexpr double kPixelsWorthSharing = 150'000;
/// The most parts that work is cut into: the caller and three workers.
constexpr int kMostShares = 4;

/// One part after the other, on this thread.
void serially(std::size_t count, const std::function<void(std::size_t)>& part);

/// Whether the spread is `serially`.
bool alone(const Spread& spread);

}  // namespace plumwick

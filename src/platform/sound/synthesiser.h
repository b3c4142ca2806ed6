#pragma once

#include <cstdint>
#include <vector>

#include "platform/sound/score.h"

namespace plumwick {

/// Enough for these soft instruments, at half the memory of the usual rate.
constexpr int kSampleRate = 22050;

/// One channel of sound that rises out of silence, and goes on from `loopStart` after its last sample.
struct Recording {
    std::vector<std::int16_t> samples;
    std::size_t loopStart = 0;
};

/// Plays the score in a small hall. Too slow for the game's thread.
Recording synthesise(const Score& score);

}  // namespace plumwick

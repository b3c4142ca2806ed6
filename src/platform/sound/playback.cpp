/*
 * Hands a looped recording to the sound device one buffer at a time. Restarting and stopping only
 * move the position under the mutex; the next fill notices, and spends its whole buffer fading out
 * from the old place before later ones play from the new position or stay silent.
 */
#include "platform/sound/playback.h"

#include <algorithm>

namespace plumwick {

void Playback::load(Recording recording) {
    const std::scoped_lock lock(mutex_);
    recording_ = std::move(recording);
}

void Playback::restart() { jumpTo(0); }

void Playback::stop() { jumpTo(std::nullopt); }

void Playback::jumpTo(std::optional<std::size_t> position) {
    const std::scoped_lock lock(mutex_);
    if (position_.value_or(0) > 0) cutAt_ = position_;
    position_ = position;
}

void Playback::fill(std::span<std::int16_t> out) {
    const std::scoped_lock lock(mutex_);
    if (cutAt_) {
        const int length = static_cast<int>(out.size());
        int left = length;
        // In a buffer of 4 samples the factors are 3/4, 2/4, 1/4 and 0.
        for (std::int16_t& sample : out) sample = static_cast<std::int16_t>(take(*cutAt_) * --left / length);
        cutAt_.reset();
    } else if (position_ && !recording_.samples.empty()) {
        for (std::int16_t& sample : out) sample = take(*position_);
    } else {
        std::ranges::fill(out, 0);
    }
}

std::int16_t Playback::take(std::size_t& position) const {
    const std::int16_t sample = recording_.samples[position];
    if (++position == recording_.samples.size()) position = recording_.loopStart;
    return sample;
}

}  // namespace plumwick

#pragma once

#include <mutex>
#include <optional>
#include <span>

#include "platform/sound/synthesiser.h"

namespace plumwick {

/// The place reached in a looped recording. The game, the synthesiser and the sound device each call it
/// from a thread of their own.
class Playback {
public:
    /// Until this is called there is silence; a start asked for earlier takes effect then.
    void load(Recording recording);
    void restart();
    void stop();
    /// The next stretch of sound.
    void fill(std::span<std::int16_t> out);

private:
    void jumpTo(std::optional<std::size_t> position);
    std::int16_t take(std::size_t& position) const;

    std::mutex mutex_;
    Recording recording_;
    std::optional<std::size_t> position_;
    std::optional<std::size_t> cutAt_;  // what was playing fades from here, since a bare cut clicks
};

}  // namespace plumwick

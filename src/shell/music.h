#pragma once

#include "shell/services.h"

namespace plumwick {

/// The one tune: heard from the title on, unless it is muted or the game is in the background.
class Music {
public:
    explicit Music(Sound& sound) : sound_(sound) {}

    /// Every arrival on the title plays the tune from its beginning.
    void restart();
    /// Silence until the next restart.
    void stop();
    void setInBackground(bool inBackground);

    /// Makes the clip a mute button: frame 1 with the sound on, frame 2 muted.
    void armButton(Clip& button);
    bool muted() const { return muted_; }

private:
    bool audible() const { return wanted_ && !muted_ && !inBackground_; }
    void change(bool& condition, bool value);

    Sound& sound_;
    bool wanted_ = false;
    bool muted_ = false;
    bool inBackground_ = false;
};

}  // namespace plumwick

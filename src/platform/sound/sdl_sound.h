#pragma once

#include <cstdint>
#include <thread>

#include "platform/sound/playback.h"
#include "shell/services.h"

namespace plumwick {

/// The tune on the machine's sound device, or silence if there is none. Opening the device and making
/// the tune happen in the background, behind the loading screen. Make it after the Window: SDL's parts
/// must not be started from two threads at once.
class SdlSound : public Sound {
public:
    explicit SdlSound(Log log);
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;
    ~SdlSound() override;

    void startTune() override { playback_.restart(); }
    void stopAll() override { playback_.stop(); }

private:
    void prepare(const Log& log);

    Playback playback_;
    std::uint32_t device_ = 0;
    std::thread preparing_;
};

}  // namespace plumwick

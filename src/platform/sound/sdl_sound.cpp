#include "platform/sound/sdl_sound.h"

#include <SDL.h>

namespace plumwick {
namespace {

/// About a tenth of a second: the device seldom wakes us, yet the mute button still feels prompt.
constexpr Uint16 kBufferSamples = 2048;

void feed(void* playback, Uint8* buffer, int bytes) {
    static_cast<Playback*>(playback)->fill(
        {reinterpret_cast<std::int16_t*>(buffer), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)});
}

}  // namespace

SdlSound::SdlSound(Log log) : preparing_(&SdlSound::prepare, this, std::move(log)) {}

SdlSound::~SdlSound() {
    preparing_.join();
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::prepare(const Log& log) {
    const SDL_AudioSpec format{.freq = kSampleRate,
                               .format = AUDIO_S16SYS,
                               .channels = 1,
                               .samples = kBufferSamples,
                               .callback = feed,
                               .userdata = &playback_};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device_ == 0) {
        log(std::string("no sound device, so no music: ") + SDL_GetError());
    } else {
        playback_.load(synthesise(bgSound()));
        SDL_PauseAudioDevice(device_, 0);
    }
    SDL_TLSCleanup();  // SDL does this only for threads of its own making
}

}  // namespace plumwick

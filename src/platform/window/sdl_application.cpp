/*
 * Passes the game's requests to the desktop on to SDL; a refused link or missing data folder is
 * logged and play goes on.
 */
#include "platform/window/sdl_application.h"

#include <SDL.h>

#include <algorithm>

namespace plumwick {

void SdlApplication::keepAwake() { SDL_DisableScreenSaver(); }

void SdlApplication::openLink(const std::string& address) {
    if (!isWebAddress(address)) {
        log_("not a web address, so not opened: " + address);
    } else if (SDL_OpenURL(address.c_str()) != 0) {
        log_("cannot open " + address + ": " + SDL_GetError());
    }
}

void SdlApplication::exit() {
    // Only queued, so the caller returns before the loop sees it.
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
}

std::filesystem::path SdlApplication::dataFolder() const {
    // SDL allocates this string, so SDL_free releases it.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", "plumwick"), SDL_free);
    if (folder) return folder.get();
    log_(std::string("no data folder, so progress is kept in the working folder: ") + SDL_GetError());
    return ".";
}

bool isWebAddress(std::string_view address) {
    const auto printable = [](char c) { return c > ' ' && c <= '~'; };
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::ranges::all_of(address, printable);
}

}  // namespace plumwick

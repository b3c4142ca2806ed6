#include "platform/window/window.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "stage/stage.h"

namespace plumwick {
namespace {

template <typename T>
T* orThrow(T* made) {
    if (!made) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    return made;
}

/// SDL's own environment variables still win over this.
void prefer(const char* hint, const char* value) { SDL_SetHintWithPriority(hint, value, SDL_HINT_DEFAULT); }

SDL_Window* openWindow(Window::Mode mode) {
    const bool windowed = mode == Window::Mode::Windowed;
    SDL_Rect area{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(kStageArea.width),
                  static_cast<int>(kStageArea.height)};
    // Where there is no window manager, nobody else would make it fill the screen.
    if (!windowed) SDL_GetDisplayBounds(0, &area);
    return SDL_CreateWindow(
        "Plumwick", area.x, area.y, area.w, area.h,
        (windowed ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP) | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

Window::Video::Video() {
    // Left to itself, SDL settles for an invisible window when it finds no display.
    prefer(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
    prefer(SDL_HINT_APP_NAME, "Plumwick");
    prefer(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");  // until the game asks to be kept awake
    prefer(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    prefer(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("no display to open a window on (") + SDL_GetError() + ")");
    }
    // The picture arrives finished, so an OpenGL driver would add nothing but its start-up time and memory.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        prefer(SDL_HINT_RENDER_DRIVER, "software");
        prefer(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_StopTextInput();  // nothing is typed, so no on-screen keyboard
}

Window::Window(Mode mode)
    : window_(orThrow(openWindow(mode)), SDL_DestroyWindow),
      output_(orThrow(SDL_CreateRenderer(window_.get(), -1, 0)), SDL_DestroyRenderer),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor) {}

const Bitmap& Window::picture() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(output_.get(), &width, &height);
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (!picture_ || picture_->width() != width || picture_->height() != height) {
        picture_.emplace(width, height, CAIRO_FORMAT_RGB24);
        texture_.reset(orThrow(SDL_CreateTexture(output_.get(), SDL_PIXELFORMAT_RGB888,
                                                 SDL_TEXTUREACCESS_STREAMING, width, height)));
    }
    return *picture_;
}

void Window::present() {
    if (!picture_) return;
    SDL_UpdateTexture(texture_.get(), nullptr, picture_->pixels(), picture_->stride());
    SDL_RenderCopy(output_.get(), texture_.get(), nullptr, nullptr);
    SDL_RenderPresent(output_.get());
}

Point Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<double>(std::max(width, 1)), static_cast<double>(std::max(height, 1))};
}

void Window::showHand(bool hand) {
    if (hand == handShown_) return;
    handShown_ = hand;
    SDL_SetCursor(hand ? hand_.get() : SDL_GetDefaultCursor());
}

}  // namespace plumwick

#include "platform/window/window.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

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

/// SDL takes colours that are not yet multiplied by their alpha, as cairo's are.
std::vector<std::uint32_t> unmultiplied(const Bitmap& bitmap) {
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(bitmap.width()) * static_cast<std::size_t>(bitmap.height()));
    const unsigned char* const drawn = bitmap.pixels();
    for (int y = 0; y < bitmap.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(drawn + y * bitmap.stride());
        for (int x = 0; x < bitmap.width(); ++x) {
            const std::uint32_t alpha = row[x] >> 24;
            std::uint32_t pixel = alpha << 24;
            for (const int shift : {16, 8, 0}) {
                const std::uint32_t value = row[x] >> shift & 0xff;
                if (alpha != 0)
                    pixel |= std::min<std::uint32_t>(255, (value * 255 + alpha / 2) / alpha) << shift;
            }
            pixels.push_back(pixel);
        }
    }
    return pixels;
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
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor) {}

// Where the window's pixels are laid out like cairo's, as nearly everywhere, they are drawn on directly.
const Bitmap& Window::picture() {
    surface_ = orThrow(SDL_GetWindowSurface(window_.get()));
    if (surface_->format->format == SDL_PIXELFORMAT_RGB888) {
        return picture_.emplace(surface_->pixels, surface_->w, surface_->h, surface_->pitch,
                                CAIRO_FORMAT_RGB24);
    }
    return picture_.emplace(surface_->w, surface_->h, CAIRO_FORMAT_RGB24);
}

void Window::present() {
    if (!picture_) return;
    if (picture_->pixels() != surface_->pixels) {
        SDL_ConvertPixels(surface_->w, surface_->h, SDL_PIXELFORMAT_RGB888, picture_->pixels(),
                          picture_->stride(), surface_->format->format, surface_->pixels, surface_->pitch);
    }
    SDL_UpdateWindowSurface(window_.get());
}

Point Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<double>(std::max(width, 1)), static_cast<double>(std::max(height, 1))};
}

void Window::setIcon(const Bitmap& icon) {
    std::vector<std::uint32_t> pixels = unmultiplied(icon);
    const Handle<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.width(), icon.height(), 32, icon.width() * 4,
                                           SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (surface) SDL_SetWindowIcon(window_.get(), surface.get());
}

void Window::showHand(bool hand) {
    if (hand == handShown_) return;
    handShown_ = hand;
    SDL_SetCursor(hand ? hand_.get() : SDL_GetDefaultCursor());
}

}  // namespace plumwick

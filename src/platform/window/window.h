#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "platform/draw/bitmap.h"
#include "stage/geometry.h"

namespace plumwick {

/// The game's one window, which shows one bitmap stretched over all of it.
class Window {
public:
    enum class Mode { FullScreen, Windowed };

    /// Throws if there is no display.
    explicit Window(Mode mode);

    /// The bitmap to draw on, with as many pixels as the window now has. Good until the next event.
    const Bitmap& picture();
    /// Puts the picture on the screen.
    void present();
    /// In the units that the mouse is reported in.
    Point size() const;
    void showHand(bool hand);
    /// What the taskbar and the window switcher show for the game.
    void setIcon(const Bitmap& icon);

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };
    template <typename T>
    using Handle = std::unique_ptr<T, void (*)(T*)>;

    Video video_;
    Handle<SDL_Window> window_;
    Handle<SDL_Cursor> hand_;
    SDL_Surface* surface_ = nullptr;  // the window's own, until its size changes
    std::optional<Bitmap> picture_;
    bool handShown_ = false;
};

}  // namespace plumwick

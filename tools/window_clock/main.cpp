// window_clock COMMAND...: starts the game on the X display in $DISPLAY and says how long it took until its
// window was up, and until the window showed a picture. The game is left running; its process id is the
// last line. tools/bench/on-xvfb uses it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <thread>

#include "tool_main.h"

namespace plumwick {
namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Whether the window holds more than one colour: until the game has drawn, it is all its background.
bool showsAPicture(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    std::unique_ptr<XImage, decltype(destroy)> image(
        XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap),
        destroy);
    if (!image) return false;
    const unsigned long first = XGetPixel(image.get(), 0, 0);
    for (int y = 0; y < image->height; y += 3) {
        for (int x = 0; x < image->width; x += 3) {
            if (XGetPixel(image.get(), x, y) != first) return true;
        }
    }
    return false;
}

int watch(std::span<char*> command) {
    if (command.empty()) throw std::runtime_error("usage: window_clock COMMAND...");
    Display* display = XOpenDisplay(nullptr);
    if (!display) throw std::runtime_error("no X display");
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });  // a window may go before it is looked at
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t game = fork();
    if (game == 0) {
        execvp(command[0], command.data());
        _exit(127);
    }

    Window window = 0;
    while (!window) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify) window = event.xmap.window;
    }
    std::cout << "window up after " << millisecondsSince(start) << " ms" << std::endl;

    while (!showsAPicture(display, window)) {
        if (waitpid(game, nullptr, WNOHANG) == game) throw std::runtime_error("the game ended");
        if (millisecondsSince(start) > 30'000) throw std::runtime_error("no picture within 30 s");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::cout << "first picture after " << millisecondsSince(start) << " ms" << std::endl;
    std::cout << game << std::endl;
    XCloseDisplay(display);
    return 0;
}

}  // namespace
}  // namespace plumwick

int main(int argc, char** argv) { return plumwick::runTool("window_clock", argc, argv, plumwick::watch); }

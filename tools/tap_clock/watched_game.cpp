/*
 * Runs the game as a child process and watches its window through the X damage extension, while
 * taps go in through XTest. Construction subscribes to window events, forks the game and waits for
 * its window; after that a caller taps and asks for the next change. Both waits drain Xlib's queue
 * before they sleep on the connection, and both look whether the child still lives.
 */
#include "tap_clock/watched_game.h"

#include <X11/extensions/XTest.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>

namespace plumwick {
namespace {

// The message in waitForWindow spells out the same 30 s, so change the two together.
constexpr std::chrono::seconds kLongestStart{30};

/// Waits until the display has something to say, or until `until`.
void waitForDisplay(Display* display, Clock::time_point until) {
    // Rounding up turns a last 0.4 ms into 1 ms, where rounding down would give 0 and make the
    // callers spin until the deadline.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
    pollfd connection{.fd = ConnectionNumber(display), .events = POLLIN, .revents = 0};
    // A negative timeout would make poll wait without end, so a deadline already past skips it.
    if (left > 0) poll(&connection, 1, static_cast<int>(left));
}

pid_t startGame(std::span<char* const> command) {
    const pid_t game = fork();
    if (game == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);    // it must not outlive the clock, however the clock ends
        dup2(STDERR_FILENO, STDOUT_FILENO);  // standard output is for the figures
        // execvp reads up to a null pointer, so one must follow the last argument of the span, as
        // it does in main's argv.
        execvp(command[0], command.data());
        // Reached only if execvp failed; _exit leaves alone the exit handlers and stream buffers
        // copied from the parent.
        _exit(127);
    }
    if (game < 0) throw std::runtime_error("cannot start the game");
    return game;
}

}  // namespace

WatchedGame::WatchedGame(std::span<char* const> command) : display_(XOpenDisplay(nullptr)) {
    if (!display_) throw std::runtime_error("no X display");
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });  // a window may go before it is looked at
    int damageErrors = 0;
    int version[4] = {};
    if (!XDamageQueryExtension(display_, &damageEvents_, &damageErrors) ||
        !XTestQueryExtension(display_, &version[0], &version[1], &version[2], &version[3])) {
        // The destructor does not run when a constructor throws, so the connection is closed here.
        XCloseDisplay(display_);
        throw std::runtime_error("the display has no damage or no test extension");
    }
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    // The server must have taken in the subscription before the game starts, or the window could
    // be shown unannounced.
    XSync(display_, False);
    started_ = Clock::now();
    game_ = startGame(command);
    waitForWindow();
}

WatchedGame::~WatchedGame() {
    // checkRunning sets the id to -1 once the game is reaped, and kill with -1 would signal every
    // process it may.
    if (game_ > 0) {
        kill(game_, SIGTERM);
        waitpid(game_, nullptr, 0);
    }
    XCloseDisplay(display_);
}

// Its pixels are watched from the moment it is shown: the game draws nothing before that.
void WatchedGame::waitForWindow() {
    while (!window_) {
        checkRunning();
        if (Clock::now() - started_ > kLongestStart) throw std::runtime_error("no window within 30 s");
        while (!window_ && XEventsQueued(display_, QueuedAfterReading) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == MapNotify) window_ = event.xmap.window;
        }
        // Short waits let the loop notice a dead game or the time limit even if the display stays
        // silent.
        if (!window_) waitForDisplay(display_, Clock::now() + std::chrono::milliseconds(100));
    }
    // Raw rectangles report each drawing anew, with no need to clear the damage in between.
    damage_ = XDamageCreate(display_, window_, XDamageReportRawRectangles);
    XSync(display_, False);
}

PixelArea WatchedGame::area() const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window_, &attributes);
    int x = 0;
    int y = 0;
    ::Window child = 0;
    XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {.x = x, .y = y, .width = attributes.width, .height = attributes.height};
}

Clock::time_point WatchedGame::tap(Pixel at) {
    XTestFakeMotionEvent(display_, -1, at.x, at.y, CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    // Taken before the flush, so the time spent sending counts towards the tap's delay.
    const Clock::time_point sent = Clock::now();
    XFlush(display_);
    return sent;
}

std::optional<Clock::time_point> WatchedGame::nextChange(Clock::time_point until) {
    // The queue is looked at before the deadline, so a change already waiting is reported even
    // when the time is up.
    while (!damaged()) {
        checkRunning();
        if (Clock::now() >= until) return std::nullopt;
        waitForDisplay(display_, until);
    }
    const Clock::time_point heard = Clock::now();
    while (damaged()) continue;
    return heard;
}

/// Whether the display has said, since last asked, that the window's pixels changed. Never waits.
bool WatchedGame::damaged() {
    while (XEventsQueued(display_, QueuedAfterReading) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == damageEvents_ + XDamageNotify) return true;
    }
    return false;
}

void WatchedGame::checkRunning() {
    int status = 0;
    if (waitpid(game_, &status, WNOHANG) != game_) return;
    game_ = -1;
    throw std::runtime_error(WIFSIGNALED(status)
                                 ? "the game died of signal " + std::to_string(WTERMSIG(status))
                                 : "the game ended, with status " + std::to_string(WEXITSTATUS(status)));
}

}  // namespace plumwick

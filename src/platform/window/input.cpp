/*
 * Turns SDL's mouse, touch, key and window events into presses, moves and releases on the stage,
 * and into back and activity calls. Mouse and finger both become a source and a fraction of the
 * window, which are then scaled to stage units. The source that presses first holds the pointer
 * until it lifts or the application goes inactive, and other sources are ignored meanwhile.
 */
#include "platform/window/input.h"

#include "stage/stage.h"

namespace plumwick {
namespace {

// Outside the stage, whose coordinates start at 0.
constexpr Point kOffStage{-1, -1};

// A key held down sends repeats, and only its first press counts.
bool isBackKey(const SDL_KeyboardEvent& key) {
    return key.repeat == 0 && (key.keysym.sym == SDLK_AC_BACK || key.keysym.sym == SDLK_ESCAPE);
}

Point placeOf(const auto& event) { return {static_cast<double>(event.x), static_cast<double>(event.y)}; }

}  // namespace

void Input::handle(const SDL_Event& event, Point windowSize) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return mouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, event.button.which,
                         placeOf(event.button), windowSize);
        case SDL_MOUSEMOTION:
            return mouse(Phase::Moved, event.motion.which, placeOf(event.motion), windowSize);
        case SDL_FINGERDOWN:
            return finger(Phase::Down, event.tfinger);
        case SDL_FINGERMOTION:
            return finger(Phase::Moved, event.tfinger);
        case SDL_FINGERUP:
            return finger(Phase::Up, event.tfinger);
        case SDL_KEYDOWN:
            if (isBackKey(event.key)) listener_.backKey();
            return;
        case SDL_WINDOWEVENT:
            return windowChanged(event.window.event);
        case SDL_APP_WILLENTERBACKGROUND:
            return setActive(false);
        case SDL_APP_DIDENTERFOREGROUND:
            return setActive(true);
        default:
            return;
    }
}

// SDL repeats a touch as a mouse event, and on phones a click as a touch. Only the real one counts.
void Input::mouse(Phase phase, Uint32 which, Point inWindow, Point windowSize) {
    if (which == SDL_TOUCH_MOUSEID) return;
    // Mouse positions come in window units, so x = 200 in a window 800 wide becomes 0.25. All mice
    // share one source.
    point(phase, {SDL_MOUSE_TOUCHID, 0}, {inWindow.x / windowSize.x, inWindow.y / windowSize.y});
}

void Input::finger(Phase phase, const SDL_TouchFingerEvent& event) {
    const Source source{event.touchId, event.fingerId};
    // With two fingers down, lifting the first frees the pointer while the second still moves. A
    // mouse may move without a holder, as it can hover; a finger may not.
    const bool ignoredFinger = phase == Phase::Moved && !holder_;  // it outstayed the first one
    // SDL already gives finger positions as fractions from 0 to 1, so they need no dividing.
    if (event.touchId != SDL_MOUSE_TOUCHID && !ignoredFinger) point(phase, source, placeOf(event));
}

void Input::point(Phase phase, Source source, Point fraction) {
    if (holder_ && holder_ != source) return;
    const Point place{fraction.x * kStageArea.width, fraction.y * kStageArea.height};
    if (phase == Phase::Moved) {
        listener_.move(place);
    } else if (phase == Phase::Down) {
        holder_ = source;
        listener_.press(place);
    } else if (holder_) {
        holder_.reset();
        listener_.release(place);
    }
}

void Input::windowChanged(Uint8 change) {
    if (change == SDL_WINDOWEVENT_FOCUS_GAINED) setActive(true);
    if (change == SDL_WINDOWEVENT_FOCUS_LOST || change == SDL_WINDOWEVENT_MINIMIZED) setActive(false);
}

void Input::setActive(bool active) {
    // Several events can report the same change, such as a lost focus followed by minimising. Only
    // a real change gets past this line, so the listener hears of each once.
    if (active == std::exchange(active_, active)) return;
    if (active) return listener_.activate();
    // The lifting of this finger may never be reported. Let go where it clicks nothing.
    if (std::exchange(holder_, std::nullopt)) listener_.release(kOffStage);
    // Comes after the release, so the press has ended by the time the listener is told to
    // deactivate.
    listener_.deactivate();
}

}  // namespace plumwick

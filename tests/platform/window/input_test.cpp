/*
 * Feeds hand-made SDL events to Input and compares what the game hears, written out as one string,
 * with what it should. It covers the mouse, touch, the back key and changes of activation, mostly
 * where SDL reports one thing in several ways. The last test checks which links are taken for web
 * addresses and what the application logs about the others.
 */
#include "platform/window/input.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/window/sdl_application.h"

namespace plumwick {
namespace {

// Stage points come from doubling x and halving y, so the window's 5,20 becomes 10,10. An axis
// mixed up or left unscaled would show.
constexpr Point kWindow{667, 1500};  // half as wide as the stage and twice as high

// Mind the names: `which` goes into the event's button field, while `mouse`, the device, goes into
// its which field.
SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    return {.button = {.type = type, .which = mouse, .button = which, .x = x, .y = y}};
}
SDL_Event motion(int x, int y) { return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}; }
// SDL gives touch positions as fractions of the window, from 0 to 1. One number serves for both
// axes, so 0.5 is the middle.
SDL_Event finger(Uint32 type, SDL_FingerID id, float place, SDL_TouchID screen = 1) {
    return {.tfinger = {.type = type, .touchId = screen, .fingerId = id, .x = place, .y = place}};
}
// SDL sets repeat for the further events of a key that is held down.
SDL_Event key(SDL_Keycode code, Uint8 repeat = 0) {
    return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}};
}
SDL_Event window(Uint8 change) { return {.window = {.type = SDL_WINDOWEVENT, .event = change}}; }

// Makes a new Input for each list, so no case inherits a pressed pointer or an inactive window.
std::string heardFrom(const std::vector<SDL_Event>& events) {
    std::string heard;
    // The inner lambda outlives this call, so it copies word and refers to heard.
    const auto say = [&](const char* word) { return [&heard, word] { heard += word; }; };
    const auto sayWhere = [&](const char* word) {
        return [&heard, word](Point p) {
            heard += word + std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y)) + ";";
        };
    };
    // The handlers go by position: press, move, release, back, activate, deactivate.
    Input input({sayWhere("press "), sayWhere("move "), sayWhere("release "), say("back;"), say("activate;"),
                 say("deactivate;")});
    for (const SDL_Event& event : events) input.handle(event, kWindow);
    return heard;
}

TEST(Input, GivesTheGameOnePointerTheBackKeyAndActivation) {
    // In the repeated touch, the click at 333 would give 666 and the finger at 0.5 gives 667, so
    // the text tells which of them was heard. A finger that came down while another held the
    // pointer stays ignored until it is put down anew. Input begins active, so the first gain of
    // focus says nothing. A pointer lost to the background is released at -1,-1, before the notice
    // of deactivation.
    const struct {
        const char* what;
        std::vector<SDL_Event> events;
        const char* heard;
    } cases[] = {
        {"the mouse, in stage units",
         {motion(5, 20), button(SDL_MOUSEBUTTONDOWN, 5, 20), motion(50, 200),
          button(SDL_MOUSEBUTTONUP, 50, 200)},
         "move 10,10;press 10,10;move 100,100;release 100,100;"},
        {"other buttons, and a release without a press",
         {button(SDL_MOUSEBUTTONDOWN, 5, 20, SDL_BUTTON_RIGHT), button(SDL_MOUSEBUTTONUP, 5, 20)},
         ""},
        {"a touch that SDL repeats as a click",
         {button(SDL_MOUSEBUTTONDOWN, 333, 750, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          finger(SDL_FINGERDOWN, 7, 0.5F),
          button(SDL_MOUSEBUTTONUP, 333, 750, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          finger(SDL_FINGERUP, 7, 0.5F)},
         "press 667,375;release 667,375;"},
        {"a click that SDL repeats as a touch",
         {finger(SDL_FINGERDOWN, 0, 0, SDL_MOUSE_TOUCHID), button(SDL_MOUSEBUTTONDOWN, 5, 20)},
         "press 10,10;"},
        {"a second finger and the mouse while the first is down, and that finger afterwards",
         {finger(SDL_FINGERDOWN, 1, 0), finger(SDL_FINGERDOWN, 2, 1), finger(SDL_FINGERMOTION, 2, 1),
          motion(5, 20), finger(SDL_FINGERUP, 1, 0), finger(SDL_FINGERMOTION, 2, 1),
          finger(SDL_FINGERUP, 2, 1), finger(SDL_FINGERDOWN, 2, 0.5F)},
         "press 0,0;release 0,0;press 667,375;"},
        {"keys", {key(SDLK_ESCAPE), key(SDLK_ESCAPE, 1), key(SDLK_SPACE), key(SDLK_AC_BACK)}, "back;back;"},
        {"one notice for each change, however many ways it is reported",
         {window(SDL_WINDOWEVENT_FOCUS_GAINED),
          window(SDL_WINDOWEVENT_FOCUS_LOST),
          window(SDL_WINDOWEVENT_MINIMIZED),
          {.type = SDL_APP_DIDENTERFOREGROUND},
          window(SDL_WINDOWEVENT_FOCUS_GAINED)},
         "deactivate;activate;"},
        {"a finger lost to the background frees the pointer",
         {finger(SDL_FINGERDOWN, 1, 0),
          {.type = SDL_APP_WILLENTERBACKGROUND},
          finger(SDL_FINGERDOWN, 2, 0.5F)},
         "press 0,0;release -1,-1;deactivate;press 667,375;"},
    };
    for (const auto& test : cases) EXPECT_EQ(heardFrom(test.events), test.heard) << test.what;
}

TEST(Links, OnlyWebAddressesAreOpened) {
    // These are put to isWebAddress() alone, because openLink() would really open them.
    for (const char* good : {"http://plumwick.example", "https://plumwick.example/find?q=a%20b&page=2"}) {
        EXPECT_TRUE(isWebAddress(good)) << good;
    }
    std::vector<std::string> log;
    SdlApplication application([&](const std::string& line) { log.push_back(line); });
    // Several come close to passing: another scheme with the same beginning, a space in front, an
    // option after the address, a line break at the end.
    for (const char* bad : {"", "file:///nowhere", "--manual", "httpx://a.example", " http://a.example",
                            "http://a.example --option", "https://a.example/\n"}) {
        log.clear();
        application.openLink(bad);
        // Compares the whole log, so each refusal is reported once and exactly like this.
        EXPECT_EQ(log, std::vector{"not a web address, so not opened: " + std::string(bad)});
    }
}

}  // namespace
}  // namespace plumwick

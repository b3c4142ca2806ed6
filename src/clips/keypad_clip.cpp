/*
 * Wires the digit keys to one shared object that builds up the display's text and compares it with
 * the code. The handlers keep that object alive.
 */
#include "clips/keypad_clip.h"

namespace plumwick {
namespace {

class Keypad : public std::enable_shared_from_this<Keypad> {
public:
    Keypad(const Scene& scene, KeypadClip rules) : scene_(scene), rules_(std::move(rules)) {}

    void arm() {
        for (int digit = 0; digit <= 9; ++digit) {
            wire(numbered(rules_.keys, digit), [self = shared_from_this(), digit] { self->type(digit); });
        }
    }

private:
    void wire(const std::string& name, Callback handler) const {
        Clip& key = scene_.self.child(name);
        key.on(Event::Press, "keypad", std::move(handler));
        key.setTappable(rules_.looksTappable);
    }

    void type(int digit) {
        // The clear button is wired by a digit press, even one that is then refused.
        wire(rules_.clear, [self = shared_from_this()] { self->clear(); });
        if (count_ >= rules_.limit || !rules_.accepts.holds(scene_)) return;

        Clip& display = scene_.clip(rules_.display);
        // The first digit replaces whatever the display showed; later ones are appended, so 4 and
        // then 2 give "42".
        display.setText(numbered(count_++ == 0 ? "" : display.text(), digit));
        if (display.text() == rules_.code && rules_.gate.holds(scene_)) rules_.success.run(scene_);
    }

    void clear() {
        count_ = 0;
        scene_.clip(rules_.display).setText("");
    }

    Scene scene_;
    KeypadClip rules_;
    int count_ = 0;
};

}  // namespace

Step keypadClip(const KeypadClip& keypad) {
    return [keypad](const Scene& scene) { std::make_shared<Keypad>(scene, keypad)->arm(); };
}

}  // namespace plumwick

#pragma once

#include "engine/steps.h"

namespace plumwick {

/// Ten digit keys, a clear button and a display. The whole text is compared after every digit.
struct KeypadClip {
    std::string keys;  ///< the letter before each key's digit
    std::string clear;
    std::string display;
    int limit = 0;
    std::string code;
    Condition gate;
    Condition accepts;  ///< while this fails, keys type nothing
    bool looksTappable = true;
    Step success;
};

Step keypadClip(const KeypadClip& keypad);

}  // namespace plumwick

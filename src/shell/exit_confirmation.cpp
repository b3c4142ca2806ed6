#include "shell/exit_confirmation.h"

#include <utility>

namespace plumwick {
namespace {

using namespace std::chrono_literals;

constexpr Point kShown{647, 381};
constexpr double kParkedY = 1500;

// The answer is given. A tap meant for the room must not find an all but invisible Yes, and quit.
void fadeAway(Clip& dialog) {
    dialog.child("yes_btn").disarm();
    dialog.child("no_btn").disarm();
    dialog.tween(700ms, {{&Pose::alpha, 0}}, [&dialog] {
        dialog.setVisible(false);
        dialog.set(&Pose::y, kParkedY);
    });
}

}  // namespace

void showExitConfirmation(Clip& dialog, Callback quit) {
    dialog.stopTweens();  // it may still be fading from the last time
    dialog.setVisible(true);
    dialog.setAlpha(1);
    dialog.moveTo(kShown);
    dialog.child("yes_btn").arm(Event::Press, "yesFunclose1", std::move(quit));
    dialog.child("no_btn").arm(Event::Press, "noFunclose1", [&dialog] { fadeAway(dialog); });
}

}  // namespace plumwick

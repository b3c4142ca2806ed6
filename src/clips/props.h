// The families of things that stand in views and panels. Each is a step to run on behalf of the clip:
// at("cuo", pickupClip(2, {10, 11})).
#pragma once

#include "engine/steps.h"

namespace plumwick {

/// A compartment whose open frame offers items.
Step pickupClip(int frame, const std::vector<int>& items);

/// A far copy whose open frame shows items until they are taken.
Step itemDisplayClip(int frame, const std::vector<int>& items);

/// A compartment wherever it is in sight: open once `opened` holds, and emptied as its items are taken.
Step compartment(const std::string& name, const Condition& opened, const std::vector<int>& items,
                 int frame = 2);

/// Once sent to `first`, or to a frame on the way, steps on to `last`.
Step timedAnimationClip(int first, int last, Duration step);

/// Once sent to frame 2, steps on to `last`, which offers items.
Step timedRevealClip(int last, Duration step, const std::vector<int>& items);

/// A sparkle that catches the eye. It plays a few times only, so that a game left alone can sleep.
Step twinkles(Duration period);

/// Takes the held item on `hitstobjN` while it shows this frame.
Step useTargetClip(int frame, int number);

/// Played from `first`, keeps taps off the view until `last`.
Step blockingStretch(int first, int last);

/// A lid, cover or page that a click on `button` ("" for the clip itself) opens for good.
Step opener(const std::string& button, int frame, const Flag& opened);

/// On this frame a click on `button` sends the clip to frame `next`.
Step turnsTo(int frame, const std::string& button, int next);

/// A click on `button` steps the clip one frame on, as far as `last`.
Step stepper(const std::string& button, int last);

/// The content of a close-up, whose frames the item's icon follows.
struct IconState {
    int frame;
    int iconFrame;
};
Step iconStateSwitch(int item, const std::vector<IconState>& states);

/// A close-up that a click on `button` opens, and whose icon stays open from then on.
Step unfolds(int item, const std::string& button);

/// For a panel's closing: its item is put away once the item inside it has been taken.
Step putAwayOnceEmpty(int item, int inside, const Flag& guard);

/// On this frame a click on `button` leads to a view.
Step viewJumpClip(int frame, const std::string& button, const std::string& view);

/// A clip that starts on a later frame once something has happened.
Step stateDisplayClip(const Condition& happened, int frame);

}  // namespace plumwick

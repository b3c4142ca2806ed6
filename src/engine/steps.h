// The vocabulary of level descriptions. A path is looked up as Scene::clip does; "" is the scene's own clip.
#pragma once

#include <chrono>

#include "engine/script.h"

namespace plumwick {

using namespace std::chrono_literals;

// Flow.
Step when(const Condition& condition, const Step& then, const Step& otherwise = {});
/// Runs the step on behalf of another clip.
Step at(const std::string& path, const Step& step);
/// The same for a clip that the scene's own may or may not hold.
Step ifThere(const std::string& path, const Step& step);
/// Runs the step later, unless the scene's clip has left the screen by then.
Step after(Duration delay, const Step& step);
/// Runs the step on behalf of the level itself, whose delays outlast a change of view.
Step inLevel(const Step& step);
Step set(const Flag& flag);

// Clips.
Step send(const std::string& path, int frame);
Step play(const std::string& path, int fromFrame);
/// Stops the scene's clip where it is.
Step rest();
Step show(const std::string& path);
Step hide(const std::string& path);
Step setText(const std::string& path, const std::string& text);
Condition showsFrame(const std::string& path, int frame);

// Wiring. The step runs on behalf of the scene's clip, not of the button.
/// Whenever the scene's clip enters the frame, and now if it shows it.
Step onFrame(int frame, const Step& step);
Step onPress(const std::string& button, const Step& step);
Step onClick(const std::string& button, const Step& step);

// Views.
Step jump(const std::string& view);
Condition inView(const std::string& view);
/// Has a view drawn ahead that a lock or a device here will jump to. Links and parents need no telling.
Step expect(const std::string& view);
/// A button that leads to a view.
Step link(const std::string& button, const std::string& view, Event event = Event::Click);
/// The way to a puzzle's view, which goes once the puzzle is solved.
Step linkUntil(const Condition& solved, const std::string& button, const std::string& view);
/// Wires `prefix`1, `prefix`2 ... on press to these views.
Step hitAreas(const std::string& prefix, const std::vector<std::string>& views);

// Items. Pickups and targets are looked for inside the scene's clip only.
/// Lets the item's pickup be taken, or hides it if it was. The event is the level's usual one unless given.
Step offer(int item, std::optional<Event> event = {});
/// Hides a far copy of the item once it has been taken.
Step display(int item);
/// The same for a view that may not show the item's place.
Step displayIfThere(int item);
/// Lets the held item be tried on `hitstobjN`.
Step target(int number);
Step freefun(int number);
/// Takes the item out of the bar, if it is there.
Step spend(int item);
/// Sends the icon's state clip `objN`, or the icon itself if it has none, to a frame.
Step iconFrame(int item, int frame);
/// The icon's state has reached this frame or a later one.
Condition iconReached(int item, int frame);

// The level's controls and the shell.
/// `panel_stop_mc`, which an open panel keeps up in any case.
Step block();
Step unblock();
/// `stop_mc`.
Step holdInput();
Step releaseInput();
Step showBack();
Step hideBack();
Step interAd();

}  // namespace plumwick

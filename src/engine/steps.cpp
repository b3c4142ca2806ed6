/*
 * Builds the level vocabulary as lambdas that do nothing until they are run with a scene. The
 * factories capture their arguments by value, so a finished step or condition can be kept, copied
 * and run in other scenes, and paths, flags and the level's style are looked up only at that
 * moment. Wiring steps such as onTap and onFrame work in two stages: running them gives a clip a
 * handler bound to the scene, and the wrapped step runs when the event comes.
 */
#include "engine/steps.h"

#include "engine/level.h"

namespace plumwick {
namespace {

// The button gets the handler, but the step is bound to the scene around it, so paths inside the
// step start from the scene's clip. The handler name comes from the step, so running the same
// wiring again on a button does not make one tap act twice.
Step onTap(Event event, const std::string& button, const Step& step) {
    return
        [=](const Scene& scene) { scene.clip(button).arm(event, step.handlerName(), step.boundTo(scene)); };
}

}  // namespace

Step when(const Condition& condition, const Step& then, const Step& otherwise) {
    return [=](const Scene& scene) { (condition.holds(scene) ? then : otherwise).run(scene); };
}

Step at(const std::string& path, const Step& step) {
    return [=](const Scene& scene) { step.run(scene.at(path)); };
}

// Searches only inside the scene's own clip, while at() goes through Scene::clip and may find a
// clip of that name elsewhere in the level. With no match the whole step is skipped.
Step ifThere(const std::string& path, const Step& step) {
    return [=](const Scene& scene) {
        if (Clip* clip = scene.self.find(path)) step.run({scene.level, *clip});
    };
}

// Only books the step, so a list goes on to its next step without waiting.
Step after(Duration delay, const Step& step) {
    return [=](const Scene& scene) { scene.self.after(delay, step.boundTo(scene)); };
}

Step inLevel(const Step& step) {
    return [=](const Scene& scene) { step.run(scene.level.scene()); };
}

Step set(const Flag& flag) {
    return [=](const Scene& scene) { scene.level.setFlag(flag); };
}

Step send(const std::string& path, int frame) {
    return [=](const Scene& scene) { scene.clip(path).gotoAndStop(frame); };
}

Step play(const std::string& path, int fromFrame) {
    return [=](const Scene& scene) { scene.clip(path).gotoAndPlay(fromFrame); };
}

Step rest() {
    return [](const Scene& scene) { scene.self.stop(); };
}

Step show(const std::string& path) {
    return [=](const Scene& scene) { scene.clip(path).setVisible(true); };
}

Step hide(const std::string& path) {
    return [=](const Scene& scene) { scene.clip(path).setVisible(false); };
}

Step setText(const std::string& path, const std::string& text) {
    return [=](const Scene& scene) { scene.clip(path).setText(text); };
}

Condition showsFrame(const std::string& path, int frame) {
    return [=](const Scene& scene) { return scene.clip(path).frame() == frame; };
}

Step onFrame(int frame, const Step& step) {
    return [=](const Scene& scene) { scene.self.onFrame(frame, step.handlerName(), step.boundTo(scene)); };
}

Step onPress(const std::string& button, const Step& step) { return onTap(Event::Press, button, step); }
Step onClick(const std::string& button, const Step& step) { return onTap(Event::Click, button, step); }

Step jump(const std::string& view) {
    return [=](const Scene& scene) { scene.level.jump(view); };
}

Condition inView(const std::string& view) {
    return [=](const Scene& scene) { return scene.level.view() == view; };
}

Step expect(const std::string& view) {
    return [=](const Scene& scene) { scene.level.expectView(view); };
}

Step link(const std::string& button, const std::string& view, Event event) {
    return {onTap(event, button, jump(view)), expect(view)};
}

// The condition is tested when this step runs. A button wired earlier is therefore hidden only
// when the step is run again after solving.
Step linkUntil(const Condition& solved, const std::string& button, const std::string& view) {
    return when(solved, hide(button), link(button, view));
}

Step hitAreas(const std::string& prefix, const std::vector<std::string>& views) {
    std::vector<Step> links;
    links.reserve(views.size());
    for (const std::string& view : views) {
        // The number is the count of links so far plus one, so the first view gets `prefix`1. A
        // view listed twice gets two buttons.
        links.push_back(link(numbered(prefix, static_cast<int>(links.size()) + 1), view, Event::Press));
    }
    return Step(links);
}

Step display(int item) {
    return [=](const Scene& scene) {
        scene.self.child(scene.level.style().pickupName(item)).setVisible(!scene.level.taken(item));
    };
}

// Asks find first, because display goes straight to the child and is meant for views that hold the
// pickup.
Step displayIfThere(int item) {
    return [=](const Scene& scene) {
        if (scene.self.find(scene.level.style().pickupName(item))) display(item).run(scene);
    };
}

// Wires the pickup first, then lets display hide it if the item was taken. The style's event is
// read at run time, since no level is known while the step is being built.
Step offer(int item, std::optional<Event> event) {
    const Step wire = [=](const Scene& scene) {
        const Style& style = scene.level.style();
        Clip& pickup = scene.self.child(style.pickupName(item));
        // The handler captures the level and the pickup themselves, not the scene: a Scene may be
        // a temporary, as in ifThere, and be gone before the press. Both must outlive the handler.
        pickup.arm(event.value_or(style.pickupEvent), "addstoragefunction",
                   [&level = scene.level, &pickup, item] { level.addstoragefunction(pickup, item); });
    };
    return {wire, display(item)};
}

Step target(int number) {
    return [=](const Scene& scene) {
        scene.self.child(numbered("hitstobj", number))
            .arm(scene.level.style().targetEvent, "hitobject",
                 [&level = scene.level, number] { level.hitobject(number); });
    };
}

Step freefun(int number) {
    return [=](const Scene& scene) { scene.level.freefun(number); };
}

Step spend(int item) {
    return [=](const Scene& scene) { scene.level.inventory().remove(item); };
}

Step iconFrame(int item, int frame) {
    return [=](const Scene& scene) { scene.level.inventory().iconState(item).gotoAndStop(frame); };
}

// Unlike showsFrame this accepts later frames too: an icon on frame 4 has reached 3.
Condition iconReached(int item, int frame) {
    return [=](const Scene& scene) { return scene.level.inventory().iconState(item).frame() >= frame; };
}

Step block() {
    return [](const Scene& scene) { scene.level.panels().setBlocked(true); };
}

Step unblock() {
    return [](const Scene& scene) { scene.level.panels().setBlocked(false); };
}

// Holding only sets visibility and does not count, so one releaseInput ends several holds.
Step holdInput() {
    return [](const Scene& scene) { scene.level.stopBlocker().setVisible(true); };
}

Step releaseInput() {
    return [](const Scene& scene) { scene.level.stopBlocker().setVisible(false); };
}

Step showBack() {
    return [](const Scene& scene) { scene.level.backButton().setVisible(true); };
}

Step hideBack() {
    return [](const Scene& scene) { scene.level.backButton().setVisible(false); };
}

Step interAd() {
    return [](const Scene& scene) { scene.level.host().interAdFun(); };
}

}  // namespace plumwick

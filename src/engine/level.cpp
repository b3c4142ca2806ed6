/*
 * Runs a plan: taps change the flags, the bar or the view, and the plan's steps and conditions
 * read that state back. Each jump makes the view's clip anew, so what a view shows must be set
 * again from the flags by its entry and the furnishings. The game proper starts once, on reaching
 * a main view, after the style's delay if there is one. Views, rules and panels are used by
 * pointer into the plan, which therefore stays constant for the level's life.
 */
#include "engine/level.h"

#include <algorithm>

namespace plumwick {

// Members are built in the order of their declaration, which is also the stacking order. The
// panels already call addHidden() and artOf() on this unfinished level, so the root must exist
// before them.
Level::Level(LevelHost& host, LevelPlan plan)
    : host_(host),
      plan_(std::move(plan)),
      root_(host.stage().makeGroup(numbered("level", plan_.number))),
      viewHolder_(addViewHolder()),
      backButton_(addHidden("common/controls#back", style().backButton)),
      stopBlocker_(addHidden("common/controls#blocker", style().stopBlocker)),
      panels_(*this, plan_),
      inventory_(*root_, style(), artOf("items"), [this](int item) { selectfun(item); }) {
    backButton_.arm(Event::Press, "backfun", [this] {
        if (!view_->parent.empty()) jump(view_->parent);
    });
}

Level::~Level() { root_->removeFromParent(); }

std::vector<Expected> Level::opening(const LevelPlan& plan) {
    // Needs no Level, so it builds the folder name itself; it has to agree with the root's name,
    // which artOf() uses.
    const std::string folder = numbered("level", plan.number) + "/";
    std::vector<Expected> art{{folder + plan.views.at(0).label}, {folder + "items", {}, kStageArea}};
    if (!plan.overlay.empty()) art.push_back({folder + plan.overlay});
    return art;
}

Clip& Level::addViewHolder() {
    Stage& stage = host_.stage();
    Clip& room = root_->add(stage.makeGroup("", kRoomArea));
    Clip& holder = room.add(stage.makeGroup(""));
    // Added after the holder, and jump() swaps only what is inside the holder, so the overlay
    // stays in front of each new view.
    if (!plan_.overlay.empty()) room.add(stage.make(artOf(plan_.overlay), plan_.overlay));
    return holder;
}

Clip& Level::addHidden(const std::string& art, const std::string& name) {
    Clip& clip = root_->add(host_.stage().make(art, name));
    clip.setVisible(false);
    return clip;
}

std::string Level::artOf(const std::string& file) const { return root_->name() + "/" + file; }

void Level::begin() {
    // The panels' contents are wired before the first view's entry runs.
    panels_.begin();
    jump(plan_.views.at(0).label);
}

void Level::setFlag(const Flag& flag, bool value) {
    if (value) {
        flags_.insert(flag.name);
    } else {
        flags_.erase(flag.name);
    }
}

void Level::jump(const std::string& label) {
    if (label == view()) return;
    const auto found = std::ranges::find(plan_.views, label, &View::label);
    if (found == plan_.views.end()) throw StageError("no view \"" + label + "\" in " + root_->name());

    // Made before the old view is removed, so a failure here leaves that view in place. This local
    // pointer also keeps the clip alive through both steps below, even if one of them jumps on.
    const Clip::Ptr picture = host_.stage().make(artOf(label), label);
    if (viewClip_) viewClip_->removeFromParent();
    viewClip_ = picture;
    viewHolder_.add(picture);
    view_ = &*found;
    // Clears the old view's expectations. This must come before the entry and expectView(), which
    // add the new ones.
    host_.stage().expect({});
    backButton_.setVisible(!view_->parent.empty());

    if (!view_->parent.empty()) {
        expectView(view_->parent);
    } else if (const auto delay = style().startDelay) {
        root_->after(*delay, [this] { startGame(); });
    } else {
        startGame();
    }
    found->entry.run({*this, *picture});
    plan_.furnishings.run({*this, *picture});
    expectHeldPanels();
}

void Level::startGame() {
    panels_.setBlocked(false);
    stopBlocker_.setVisible(false);
    // An open panel has put `ophide` up itself and takes it down on closing.
    if (!panels_.shown()) host_.ophide().setVisible(false);
    // Returning to a main view comes through here again; only the first time starts the clock and
    // the plan's start step.
    if (gamestart_) return;
    gamestart_ = true;
    host_.startClock(plan_.number);
    plan_.start.run(scene());
}

void Level::expectView(const std::string& label) { host_.stage().expectToo({artOf(label)}); }

void Level::expectHeldPanels() {
    const Point shown = style().panels.shown;
    for (const Panel& panel : plan_.panels) {
        if (inventory_.holds(panel.item))
            host_.stage().expectToo({artOf(panel.name), Matrix::translation(shown.x, shown.y), kStageArea});
    }
}

void Level::runFor(const std::map<int, Step>& steps, int item) {
    if (const auto found = steps.find(item); found != steps.end()) found->second.run(scene());
}

void Level::addstoragefunction(Clip& pickup, int item) {
    pickup.setVisible(false);
    // The flag outlasts the item's stay in the bar, so a spent item cannot be picked up again
    // either.
    if (taken(item)) return;  // from a second copy in the same view
    setFlag({numbered(style().takenPrefix, item)});
    runFor(plan_.onPickup, item);
    inventory_.addstorage(item);
    expectHeldPanels();
}

void Level::selectfun(int item) {
    // Select before opening: the panel may drop the selection again, depending on its style.
    inventory_.select(item);
    runFor(plan_.onSelect, item);
    panels_.open(item);
}

void Level::hitobject(int target) {
    const int item = inventory_.held();
    if (item == 0) return;
    // The first rule that fits wins, so of two rules for the same item and target, the one listed
    // earlier takes precedence when both conditions hold.
    const auto rule = std::ranges::find_if(plan_.rules, [&](const UseRule& candidate) {
        return candidate.item == item && candidate.target == target && candidate.needs.holds(scene());
    });
    if (rule != plan_.rules.end()) {
        // By the time the effect runs, the item is gone and the flag is set, so its conditions see
        // the new state.
        inventory_.remove(item);
        setFlag(rule->sets);
        rule->effect.run(scene());
    }
    // A miss ends the selection too; the item itself stays in the bar.
    inventory_.letGo();
    inventory_.fillnull();
}

void Level::freefun(int number) {
    const auto removal = std::ranges::find(plan_.removals, number, &Removal::number);
    if (removal == plan_.removals.end())
        throw StageError(numbered("no freefun", number) + " in " + root_->name());
    // The guard is set even if the item has already left the bar, in which case remove() does
    // nothing.
    if (flag(removal->guard.name) || !removal->needs.holds(scene())) return;
    setFlag(removal->guard);
    inventory_.remove(removal->item);
}

void Level::saveAndScore() {
    // Counted first, so endings() includes this ending while the host handles it.
    ++endings_;
    host_.incFunc();
    host_.scoreFunc(plan_.number);
}

}  // namespace plumwick

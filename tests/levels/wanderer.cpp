/*
 * Plays a level at random and checks that the bar and the panels keep their rules. Each act()
 * rolls one move, and a tap aims mostly at a control found by walking the tree of visible clips.
 * All rolls come from one seeded generator. checkRules() throws at the first broken rule and
 * remembers between calls which items were held and which are spent. It has to run after every
 * act(): an item that came and went between two calls would be reported as never having reached
 * the bar.
 */
#include "levels/wanderer.h"

#include <algorithm>

namespace plumwick {
namespace {

void require(bool rule, const std::string& broken) {
    if (!rule) throw std::runtime_error(broken);
}

// An invisible clip hides all that it contains, so the walk stops there.
void collectControls(Clip& clip, std::vector<Clip*>& controls) {
    if (!clip.visible()) return;
    if (clip.isControl()) controls.push_back(&clip);
    for (const Clip::Content& content : clip.contents()) {
        if (content.clip) collectControls(*content.clip, controls);
    }
}

}  // namespace

// Half of the picks go by name without its number, or a grid of cells would get nearly every tap.
std::optional<Point> Wanderer::someControl() {
    std::vector<Clip*> controls;
    collectControls(player_.driver().stage().root(), controls);
    if (below(2) == 0) {
        std::set<std::string> kinds;
        std::shuffle(controls.begin(), controls.end(), dice_);
        // The shuffle comes first, so the one kept of each kind is a random one: s1 to s25 shrink
        // to a single s. A name without digits counts whole.
        std::erase_if(controls, [&](const Clip* clip) {
            return !kinds.insert(clip->name().substr(0, clip->name().find_first_of("0123456789"))).second;
        });
    }
    // A control may have no point that can be reached, so another is drawn, six times at most; the
    // callers then fall back on a random point.
    for (int tries = 0; tries < 6 && !controls.empty(); ++tries) {
        if (const auto point = Driver::reach(*controls[dice_() % controls.size()])) return point;
    }
    return std::nullopt;
}

// Only the first point is checked, and there must be one. A move that begins on an exit is
// dropped, as are three in four that begin on the options button.
void Wanderer::touch(const std::vector<Point>& way) {
    static const std::set<std::string> exits{"menuBtn", "levelSelectBtn", "yes_btn"};
    const Clip* target = player_.driver().stage().targetAt(way.front());
    if (target && exits.contains(target->name())) return;
    // The options button is always there, and its panel would otherwise take up much of the time.
    if (target && target->name() == "options" && below(4) > 0) return;

    if (way.size() > 1) return player_.drag(way);
    player_.run("tap " + std::to_string(way[0].x) + " " + std::to_string(way[0].y));
}

void Wanderer::act() {
    // Of 100 rolls, 62 tap a control, 5 tap blindly, 5 drag, 1 goes back and 27 wait: 15 of those
    // for under 150 ms, 12 for under 1200 ms.
    const int roll = below(100);
    if (roll < 62) {
        touch({someControl().value_or(anywhere())});
    } else if (roll < 67) {
        touch({anywhere()});
    } else if (roll < 72) {
        touch({someControl().value_or(anywhere()), anywhere(), someControl().value_or(anywhere())});
    } else if (roll < 73) {
        player_.run("back");
    } else {
        player_.wait(std::chrono::milliseconds(below(roll < 88 ? 150 : 1200)));
    }
}

void Wanderer::checkRules() {
    if (player_.escaped()) return;
    Level& level = player_.level();
    const Inventory& inventory = level.inventory();
    const Panel* panel = level.panels().shown();
    const std::vector<int>& items = inventory.items();

    require(std::set(items.begin(), items.end()).size() == items.size(), "an item is in the bar twice");
    require(inventory.held() == 0 || inventory.holds(inventory.held()), "the held item is not in the bar");
    require(!panel || level.root().child(level.style().panelBlocker).visible(),
            "a panel is open over a live view");

    int slot = 0;
    // Slots are numbered from pos1 in bar order, so the icons must close up when an item leaves.
    for (const int item : items) {
        require(!spent_.contains(item), numbered("a spent item came back: ", item));
        require(inventory.icon(item).position() == level.root().child(numbered("pos", ++slot)).position(),
                numbered("an icon is off its slot: ", item));
        // An item may hide its icon while its panel is open, or if the plan gives it something to
        // do on selection.
        const bool inUse = (panel && panel->item == item) || level.plan().onSelect.contains(item);
        require(inUse || inventory.icon(item).visible(), numbered("an item's icon is missing: ", item));
        everHeld_.insert(item);
    }
    for (const auto& [item, icon] : inventory.icons()) {
        if (inventory.holds(item)) continue;
        require(!icon->visible(), numbered("a ghost icon shows: ", item));
        require(everHeld_.contains(item) || !level.taken(item),
                numbered("a taken item never reached the bar: ", item));
        // An item once held and now gone is spent for good; the first loop throws if it turns up
        // again.
        if (everHeld_.contains(item)) spent_.insert(item);
    }
}

}  // namespace plumwick

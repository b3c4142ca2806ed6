/*
 * Keeps the picked-up items in one list and derives the whole bar from it: slot k shows item k of
 * the list, on page k / slotsPerPage. Picking up, removing and paging go through changed(), which
 * asks the paging rule for the next arrow and then calls layOut(). Selecting only moves the glow,
 * so it calls layOut() directly. The held item and the glowing item are separate, since a
 * selection can end while its glow stays.
 */
#include "engine/inventory.h"

#include <algorithm>

#include "stage/stage.h"

namespace plumwick {
namespace {

constexpr Glow kSlotGlow{.blur = 7, .strength = 5, .quality = 5};
/// Where the slots of other pages wait, above the screen.
constexpr Point kParking{0.45, -428.6};

Clip& addBar(Clip& level, int slotsPerPage) {
    level.add(level.stage().make("common/controls#column", "gnd2"));
    return level.add(level.stage().make(numbered("common/controls#bar-of-", slotsPerPage), ""))
        .child("storagedevice");
}

// Copies position and scale only; visibility and glow are set separately.
void place(Clip& clip, const Pose& pose) {
    for (const Property property : {&Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY})
        clip.set(property, pose.*property);
}

}  // namespace

void Inventory::Arrow::setAlpha(double alpha) const {
    button.setAlpha(alpha);
    // An exact comparison is right here, because an arrow that is on gets the constant kOn itself
    // and not a computed value.
    blocker.setVisible(alpha != Paging::kOn);
}

Inventory::Inventory(Clip& level, const Style& style, const std::string& icons,
                     const std::function<void(int)>& pressed)
    : paging_(style.paging),
      bar_(addBar(level, paging_.slotsPerPage)),
      next_(addArrow(level, "common/controls#page-down", "next_inv", paging_.nextBlocker)),
      previous_(addArrow(level, "common/controls#page-up", "prev_inv", paging_.previousBlocker)) {
    // The home clips give the places of one page, so homes_.size() is the page length that
    // layOut() counts with. They must be read before layOut() runs.
    for (int n = 1; n <= paging_.slotsPerPage; ++n) homes_.push_back(bar_.child(numbered("home", n)).pose());
    for (int n = 1; n <= kSlots; ++n) {
        slots_.push_back(&bar_.add(level.stage().make("common/controls#slot", numbered("pos", n))));
    }
    adoptIcons(icons, style.iconPrefix, pressed);
    next_.button.arm(Event::Press, "movenext_inv", [this] { turnPage(1); });
    previous_.button.arm(Event::Press, "moveprev_inv", [this] { turnPage(-1); });
    layOut();
}

Inventory::Arrow Inventory::addArrow(Clip& level, const std::string& art, const std::string& name,
                                     const std::string& blocker) {
    const Arrow arrow{level.add(level.stage().make(art, name)),
                      level.add(level.stage().make(art + "-blocker", blocker))};
    arrow.setAlpha(paging_.startAlpha);
    return arrow;
}

void Inventory::adoptIcons(const std::string& art, const std::string& prefix,
                           const std::function<void(int)>& pressed) {
    const Clip::Ptr sheet = bar_.stage().make(art, "");
    for (int item = 1; item <= kSlots; ++item) {
        Clip* icon = sheet->find(numbered(prefix, item));
        // Item numbers may have gaps; a missing icon matters only when icon() is asked for it.
        if (!icon) continue;
        // Moves the icon out of the sheet into the bar. The shared pointer keeps it alive when the
        // sheet goes at the end of this function.
        icons_[item] = &bar_.add(icon->shared_from_this());
        icon->setVisible(false);
        icon->arm(Event::Press, "selectfun", [pressed, item] { pressed(item); });
    }
}

Clip& Inventory::icon(int item) const {
    const auto found = icons_.find(item);
    if (found == icons_.end()) throw StageError(numbered("no icon for item ", item) + " in " + bar_.path());
    return *found->second;
}

Clip& Inventory::iconState(int item) const {
    // Falls back to the whole icon where the art has no inner `objN` clip.
    Clip* state = icon(item).find(numbered("obj", item));
    return state ? *state : icon(item);
}

bool Inventory::holds(int item) const { return std::ranges::find(items_, item) != items_.end(); }

void Inventory::addstorage(int item) {
    // Looking up the icon first means that an item without one throws before the list changes.
    // Duplicates are not refused here; Level::addstoragefunction() stops them by the taken flag.
    icon(item).setVisible(true);
    items_.push_back(item);
    changed(Paging::Change::Pickup);
}

void Inventory::remove(int item) {
    if (!holds(item)) return;
    // Must be read before the erase, since the paging rules treat the removal of the last item
    // differently.
    const bool last = items_.back() == item;
    std::erase(items_, item);
    icon(item).setVisible(false);
    if (held_ == item) letGo();
    changed(last ? Paging::Change::RemovalOfLast : Paging::Change::RemovalBeforeOthers);
}

void Inventory::select(int item) {
    held_ = glowing_ = item;
    layOut();
}

void Inventory::fillnull() {
    glowing_ = 0;
    layOut();
}

void Inventory::hide() {
    for (Clip* clip : {&bar_, &next_.button, &previous_.button}) clip->setVisible(false);
}

void Inventory::turnPage(int by) {
    // The page changes before changed() is called, so the rule sees the new page together with the
    // old alpha of the next arrow.
    page_ = std::clamp(page_ + by, 0, 5);
    previous_.setAlpha(page_ > 0 ? Paging::kOn : paging_.previousOffAlpha);
    changed(by > 0 ? Paging::Change::NextPage : Paging::Change::PreviousPage);
}

void Inventory::changed(Paging::Change change) {
    next_.setAlpha(paging_.nextArrow({change, page_, static_cast<int>(items_.size()), next_.button.alpha()}));
    layOut();
}

void Inventory::layOut() {
    // With five homes, page 1 has first = 5: slots 5 to 9 are shown, and slot 7 stands at
    // homes_[2]. The others are parked, along with their icons.
    const std::size_t first = static_cast<std::size_t>(page_) * homes_.size();
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        const bool shown = slot >= first && slot < first + homes_.size();
        const Pose pose = shown ? homes_[slot - first] : Pose{.x = kParking.x, .y = kParking.y};
        const int item = slot < items_.size() ? items_[slot] : 0;
        // Without the test for 0, empty slots would glow whenever nothing does, as both numbers
        // are then 0.
        const bool glows = item != 0 && item == glowing_;
        place(*slots_[slot], pose);
        slots_[slot]->setGlow(glows ? std::optional(kSlotGlow) : std::nullopt);
        if (item == 0) continue;
        place(icon(item), pose);
        icon(item).setGlow(glows ? std::optional(kHighlight) : std::nullopt);
    }
}

}  // namespace plumwick

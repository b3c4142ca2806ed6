/*
 * Shows one panel at a time: open() slides it in over the blocker and dimmer, and its button leads
 * through requestClose() to close(), at once or after the style's delay. shown_ marks the open
 * panel, and closing_ covers the wait before it goes. The clips are only parked and hidden, so a
 * panel keeps its state between openings.
 */
#include "engine/panels.h"

#include <algorithm>

#include "engine/level.h"

namespace plumwick {
namespace {

constexpr std::chrono::milliseconds kSlide{500};

}  // namespace

Panels::Panels(Level& level, const LevelPlan& plan)
    : level_(level),
      plan_(plan),
      blocker_(level.addHidden("common/controls#blocker", plan.style.panelBlocker)),
      dimmer_(level.addHidden("common/controls#dimmer", "")) {
    // The blocker and dimmer are added first, so the panels lie in front of them.
    for (const Panel& panel : plan.panels) {
        clips_[panel.item] = &level.addHidden(level.artOf(panel.name), panel.name);
        clips_[panel.item]->moveTo(plan.style.panels.parked);
    }
}

Scene Panels::sceneOf(const Panel& panel) const { return {level_, *clips_.at(panel.item)}; }

void Panels::begin() {
    for (const Panel& panel : plan_.panels) panel.content.run(sceneOf(panel));
}

void Panels::setBlocked(bool blocked) { blocker_.setVisible(blocked || shown_); }

void Panels::open(int item) {
    const auto found = std::ranges::find(plan_.panels, item, &Panel::item);
    // Most importantly for callers, each selected item is passed here, with or without a panel.
    if (shown_ || found == plan_.panels.end()) return;
    const Panel& panel = *found;
    const PanelStyle& style = plan_.style.panels;

    shown_ = &panel;
    setBlocked(true);
    dimmer_.setVisible(true);
    level_.host().ophide().setVisible(true);
    level_.inventory().icon(item).setVisible(false);
    // Only the hold ends here; the glow stays until close() calls fillnull().
    if (!style.keepsSelection) level_.inventory().letGo();

    const Scene scene = sceneOf(panel);
    // Runs while the panel is still hidden on its first opening, so its preparations are not seen.
    panel.opening.run(scene);
    scene.self.setVisible(true);
    if (style.entersFrom) scene.self.moveTo(*style.entersFrom);
    scene.self.slideTo(style.shown, kSlide);
    // The button is looked up inside the panel's own clip, so several panels can each have a
    // `close1`.
    scene.self.child(panel.closeButton).arm(style.closeEvent, "close", [this, &panel] {
        requestClose(panel);
    });
}

// The button can still be hit while its panel waits or slides away; only the first tap counts.
void Panels::requestClose(const Panel& panel) {
    if (shown_ != &panel || closing_) return;
    closing_ = true;
    // Goes at the tap, not after the delay.
    level_.host().ophide().setVisible(false);
    if (const auto delay = plan_.style.panels.closeDelay) {
        level_.root().after(*delay, [this, &panel] { close(panel); });
    } else {
        close(panel);
    }
}

void Panels::close(const Panel& panel) {
    // Must be cleared before setBlocked(false), which otherwise keeps the blocker up for the open
    // panel.
    shown_ = nullptr;
    closing_ = false;
    setBlocked(false);
    dimmer_.setVisible(false);

    const Scene scene = sceneOf(panel);
    panel.closing.run(scene);
    scene.self.slideTo(plan_.style.panels.parked, kSlide, [&clip = scene.self] { clip.setVisible(false); });

    // A lock may have spent the item while its panel was open.
    Inventory& inventory = level_.inventory();
    inventory.icon(panel.item).setVisible(inventory.holds(panel.item));
    if (!plan_.style.panels.keepsSelection) inventory.letGo();
    // Where the style keeps the selection, the item stays held but no longer glows.
    inventory.fillnull();
}

}  // namespace plumwick

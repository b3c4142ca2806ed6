/*
 * Slides the level screen's options panel in and out and pauses the level's clock to match. A
 * click on the options button runs the root's opening action, opens the panel and then wires the
 * buttons inside it.
 */
#include "shell/options_panel.h"

namespace plumwick {
namespace {

using namespace std::chrono_literals;

constexpr Point kShown{563.5, 333.8};
// The same x with y negated, so the panel travels straight up and down.
constexpr Point kParked{563.5, -333.8};

}  // namespace

void OptionsPanel::armButton() {
    root_.child("options").arm(Event::Click, "optionsFunc", [this] { optionsFunc(); });
}

void OptionsPanel::optionsFunc() {
    actions_.opening();
    setOpen(true);
    const Clip& panel = root_.child("optionsPanel");
    // This wiring runs at every opening, but a handler name already wired is ignored, so no click
    // acts twice.
    panel.child("closeOp").arm(Event::Click, "closeOptionsPanel", [this] { closeOptionsPanel(); });
    panel.child("menuBtn").arm(Event::Click, "menuFunc", actions_.menuFunc);
    panel.child("levelSelectBtn").arm(Event::Click, "optionsLevSel", actions_.optionsLevSel);
    panel.child("walk_mc").arm(Event::Click, "walkFun", actions_.walkFun);
    music_.armButton(panel.child("sound"));
}

void OptionsPanel::closeOptionsPanel() { setOpen(false); }

void OptionsPanel::setOpen(bool open) {
    clocks_.setPaused(open);
    root_.child("stopPanel").setVisible(open);
    root_.child("optionsPanel").slideTo(open ? kShown : kParked, 500ms);
}

}  // namespace plumwick

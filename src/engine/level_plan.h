#pragma once

#include <map>

#include "engine/script.h"
#include "engine/style.h"

namespace plumwick {

/// One picture of the level, made anew from its art file at every entry.
struct View {
    std::string label;
    std::string parent;  ///< where the back button leads; empty for a main view
    Step entry;          ///< wires the view and sets it from the flags, on behalf of the view's clip
};

/// An item that fits a target. The item leaves the bar, the flag is set, then the effect runs.
struct UseRule {
    int item;
    int target;
    Flag sets;
    Step effect;
    Condition needs;
};

/// `freefunN`: takes a spent item out of the bar, once.
struct Removal {
    int number;
    int item;
    Flag guard;
    Condition needs;
};

/// An item's close-up. Its steps run on behalf of the panel, which lives as long as the level.
struct Panel {
    int item;
    std::string name;
    std::string closeButton;
    Step content;  ///< once, when the level begins
    Step opening;
    Step closing;
};

/// `panelK_mc` with its button `closeK_mc`, as levels 2 to 5 name them.
inline Panel panelMc(int item, int k, const Step& content, const Step& closing = {}) {
    return {item, numbered("panel", k) + "_mc", numbered("close", k) + "_mc", content, {}, closing};
}

/// `panelK` with its button `closeK`, as levels 6, 7 and 10 name them.
inline Panel panel(int item, int k, const Step& content = {}, const Step& closing = {}) {
    return {item, numbered("panel", k), numbered("close", k), content, {}, closing};
}

/// `panelN` of item N with its button `close1`, as levels 8 and 9 name them.
inline Panel closeUp(int item, const Step& content, const Step& closing = {}) {
    return {item, numbered("panel", item), "close1", content, {}, closing};
}

/// Everything that is one level's alone. docs/making-a-level.md walks through it.
struct LevelPlan {
    int number = 0;
    Style style;
    std::vector<View> views;  ///< the first is where the player starts
    /// After each view's entry: sets whatever the view shows of the room from the flags.
    Step furnishings;
    std::vector<UseRule> rules;
    std::vector<Removal> removals;
    std::vector<Panel> panels;
    std::map<int, Step> onPickup;  ///< by item: after its flag is set, before its icon is placed
    std::map<int, Step> onSelect;  ///< by item
    Step start;                    ///< once, when the clock starts
    std::string overlay;           ///< an art file that lies over every view
};

}  // namespace plumwick

#pragma once

#include "shell/clocks.h"
#include "shell/music.h"

namespace plumwick {

/// The panel behind the level screen's options button. The level's clock stands while it is open.
class OptionsPanel {
public:
    /// What the panel asks of the root.
    struct Actions {
        Callback opening;
        Callback menuFunc;
        Callback optionsLevSel;
        Callback walkFun;
    };

    OptionsPanel(Clip& root, Clocks& clocks, Music& music, Actions actions)
        : root_(root), clocks_(clocks), music_(music), actions_(std::move(actions)) {}

    /// Arms the options button of the level screen just entered.
    void armButton();

private:
    void optionsFunc();
    void closeOptionsPanel();
    void setOpen(bool open);

    Clip& root_;
    Clocks& clocks_;
    Music& music_;
    Actions actions_;
};

}  // namespace plumwick

#pragma once

#include <set>

#include "engine/inventory.h"
#include "engine/panels.h"
#include "shell/level_host.h"

namespace plumwick {

/// One play of a built-in level: runs a LevelPlan, and keeps the flags, the view, the bar and the panels.
class Level : public HostedLevel {
public:
    Level(LevelHost& host, LevelPlan plan);
    ~Level() override;
    /// The art that a level of this plan begins with.
    static std::vector<Expected> opening(const LevelPlan& plan);
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    Clip::Ptr clip() const override { return root_; }
    void begin() override;
    std::string view() const override { return view_ ? view_->label : ""; }
    std::vector<int> bar() const override { return inventory_.items(); }
    int held() const override { return inventory_.held(); }
    bool flag(std::string_view name) const override { return flags_.contains(name); }

    LevelHost& host() const { return host_; }
    const LevelPlan& plan() const { return plan_; }
    const Style& style() const { return plan_.style; }
    Clip& root() const { return *root_; }
    Scene scene() { return {*this, *root_}; }
    Inventory& inventory() { return inventory_; }
    Panels& panels() { return panels_; }
    Clip& backButton() const { return backButton_; }
    Clip& stopBlocker() const { return stopBlocker_; }

    /// The name of one of this level's art files.
    std::string artOf(const std::string& file) const;
    /// Puts an invisible clip in front of the level's others.
    Clip& addHidden(const std::string& art, const std::string& name);

    void setFlag(const Flag& flag, bool value = true);
    bool taken(int item) const { return flag(numbered(style().takenPrefix, item)); }

    /// Shows a view made anew, unless it is the one shown.
    void jump(const std::string& label);
    /// Says that one tap leads from the view shown to this one.
    void expectView(const std::string& label);

    void addstoragefunction(Clip& pickup, int item);
    /// Tries the held item on a target.
    void hitobject(int target);
    void freefun(int number);

    /// Has the shell save progress and then score the level.
    void saveAndScore();
    /// How often that was done. More than once is a fault.
    int endings() const { return endings_; }

private:
    Clip& addViewHolder();
    void startGame();
    void selectfun(int item);
    void runFor(const std::map<int, Step>& steps, int item);
    /// The panels of the items held may open at any tap.
    void expectHeldPanels();

    LevelHost& host_;
    const LevelPlan plan_;
    std::set<std::string, std::less<>> flags_;

    // In the order in which they lie, from the back.
    Clip::Ptr root_;
    Clip& viewHolder_;
    Clip& backButton_;
    Clip& stopBlocker_;
    Panels panels_;
    Inventory inventory_;

    const View* view_ = nullptr;
    Clip::Ptr viewClip_;
    bool gamestart_ = false;
    int endings_ = 0;
};

}  // namespace plumwick

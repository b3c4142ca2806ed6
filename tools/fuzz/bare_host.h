#pragma once

#include "shell/level_host.h"

namespace plumwick {

/// The least that a package needs of a shell.
class BareHost : public LevelHost, private ArtSource {
public:
    /// Puts the level on screen and lets it begin.
    void show(HostedLevel& level) {
        container_.add(level.clip());
        level.begin();
    }

    Stage& stage() override { return stage_; }
    Clip& ophide() override { return *ophide_; }
    Clip& options() override { return *options_; }
    void interAdFun() override {}
    void openMakerSearch() override {}
    void startClock(int /*level*/) override {}
    void stopClock(int /*level*/) override {}
    void timerFunc(int /*level*/) override {}
    TimerId tId(int /*level*/) const override { return 0; }
    HostedLevel* bgClip() const override { return nullptr; }
    void incFunc() override {}
    void scoreFunc(int /*level*/) override {}
    void gotoScreen(std::string_view /*label*/) override { container_.removeFromParent(); }

private:
    std::shared_ptr<const Symbol> symbol(const std::string& name) override {
        throw StageError("no art " + name);
    }

    Stage stage_{*this, 1};
    Clip::Ptr screen_ = stage_.makeGroup("cont_mc");
    Clip& container_ = stage_.root().add(screen_);
    Clip::Ptr ophide_ = stage_.makeGroup("ophide");
    Clip::Ptr options_ = stage_.makeGroup("options");
};

}  // namespace plumwick

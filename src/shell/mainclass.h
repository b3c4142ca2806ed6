#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/ad_rules.h"
#include "shell/level_hosting.h"
#include "shell/level_strip.h"
#include "shell/options_panel.h"
#include "shell/preloader.h"

namespace plumwick {

/// The root of the game: its timeline's frames are the screens, and it holds all that outlives a level.
class Mainclass final : public LevelHost {
public:
    /// Shows the banner, loads the progress and begins on the loading screen.
    Mainclass(Stage& stage, Services services, Settings settings, LevelRegistry levels);
    ~Mainclass() override;
    Mainclass(const Mainclass&) = delete;
    Mainclass& operator=(const Mainclass&) = delete;

    // What the machine tells the game.
    void backKey();
    void activate() { music_.setInBackground(false); }
    void deactivate() { music_.setInBackground(true); }

    // What levels use. Saving, scoring and jumping do nothing once the level screen has been left.
    Stage& stage() override { return root_.stage(); }
    Clip& ophide() override { return root_.child("ophide"); }
    Clip& options() override { return root_.child("options"); }
    HostedLevel* bgClip() const override { return hosting_.bgClip(); }
    void interAdFun() override;
    void openMakerSearch() override { openLink(settings_.makerSearchLink); }
    void startClock(int level) override { clocks_.start(level); }
    void stopClock(int level) override { clocks_.stop(level); }
    TimerId tId(int level) const override { return clocks_.tId(level); }
    void timerFunc(int level) override;
    void incFunc() override;
    void scoreFunc(int level) override;
    void gotoScreen(std::string_view label) override;

    // For the developer's tools.
    /// Starts the level as its card would, from any screen.
    void skipToLevel(int level);
    /// The label of the screen shown; empty while loading.
    std::string screen() const { return root_.label(); }
    /// The level on screen, if any.
    HostedLevel* currentLevel() const { return hosting_.current(); }
    /// A number by its full name, such as "lev" or "timeCount2".
    std::optional<double> field(std::string_view name) const;

private:
    /// The value of `lev` that also sends the strip back to its opening page.
    static constexpr int kFromTitle = 21;

    OptionsPanel::Actions optionsActions();
    void bindScreens();
    void enterTitle();
    void enterLevelSelection();
    void enterLevelScreen();
    void enterLevelComplete();
    void levelSelected(int level);
    bool onLevelScreen() const;
    void openLink(const std::string& address) const;
    void armLink(std::string_view clip, const std::string& address);

    Services services_;
    Settings settings_;
    Clip& root_;
    int lev_ = kFromTitle;
    AdRules ads_{services_.ads, settings_};
    Progress progress_{services_.store};
    Clocks clocks_;
    Music music_{services_.sound};
    PreloaderClass preloader_;
    LevelStrip strip_;
    OptionsPanel optionsPanel_;
    LevelHosting hosting_;
};

}  // namespace plumwick

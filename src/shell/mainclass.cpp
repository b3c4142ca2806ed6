// The root's start-up, and what it offers to levels, the machine and the tools.
#include "shell/mainclass.h"

#include <map>
#include <utility>

#include "shell/exit_confirmation.h"

namespace plumwick {
namespace {

/// The frame between the loading screen and the title. It has no action.
constexpr int kPassingFrame = 2;

/// The game is installed whole, so there is never a part still to come.
double everythingLoaded() { return 1; }

}  // namespace

Mainclass::Mainclass(Stage& stage, Services services, Settings settings, LevelRegistry levels)
    : services_(services),
      settings_(std::move(settings)),
      root_(stage.root().add(stage.make("shell/root", ""))),
      clocks_(stage.timers(), progress_),
      preloader_(root_.child("PreloaderClass"), everythingLoaded,
                 [this] { root_.gotoAndPlay(kPassingFrame); }),
      strip_(
          root_, [this](int level) { levelSelected(level); },
          [this](int level) { return hosting_.opening(level); }),
      optionsPanel_(root_, clocks_, music_, optionsActions()),
      hosting_(root_, *this, std::move(levels), services_.packages, settings_) {
    bindScreens();
    strip_.expectPage(LevelStrip::kOpeningPage);
    ads_.showBanner();
    services_.application.keepAwake();
}

Mainclass::~Mainclass() { root_.removeFromParent(); }

void Mainclass::backKey() {
    showExitConfirmation(root_.child("gamesClose_mc"), [this] {
        music_.stop();
        services_.application.exit();
    });
}

void Mainclass::interAdFun() {
    if (onLevelScreen()) ads_.interAdFunMain();
}

void Mainclass::timerFunc(int level) {
    if (onLevelScreen() && level == lev_) progress_.timerFunc(level);
}

void Mainclass::incFunc() {
    if (onLevelScreen()) progress_.incFunc(lev_);
}

void Mainclass::scoreFunc(int level) {
    // Scores are kept for good, so no level may earn one for another.
    if (!onLevelScreen() || level != lev_) return;
    // A built-in level saves for itself first; the last level has no next one to open.
    if (level > kBuiltInLevels && level < kLevelCount) incFunc();
    clocks_.finish(level);
    progress_.score(level);
}

void Mainclass::gotoScreen(std::string_view label) {
    if (onLevelScreen()) root_.gotoAndStop(label);
}

void Mainclass::skipToLevel(int level) {
    if (screen().empty()) root_.gotoAndStop("playPage");
    root_.gotoAndStop(kPassingFrame);
    strip_.setPage(LevelStrip::pageOf(level));
    levelSelected(level);
}

std::optional<double> Mainclass::field(std::string_view name) const {
    std::map<std::string, double, std::less<>> fields{
        {"lev", lev_},
        {"selectCnt", progress_.selectCnt()},
        {"cc", strip_.cc()},
        {"aa", strip_.aa()},
        {"videoCnt", ads_.videoCnt()},
        {"soundVar", music_.muted()},
        {"pauseSoundVar", music_.muted()},
    };
    for (int level = 1; level <= kLevelCount; ++level) {
        fields[numbered("timeCount", level)] = progress_.timeCount(level);
        fields[numbered("gameScore", level)] = progress_.gameScore(level);
        fields[numbered("tId", level)] = clocks_.tId(level);
    }
    const auto found = fields.find(name);
    return found != fields.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace plumwick

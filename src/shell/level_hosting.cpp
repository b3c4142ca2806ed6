#include "shell/level_hosting.h"

namespace plumwick {

using namespace std::chrono_literals;

void LevelHosting::enter(int lev) {
    // The delay is the container's, so it lapses if the screen is left first.
    root_.child("cont_mc").after(10ms, [this, lev] { startFunc(lev); });

    // Faded in, or it would flash before every built-in level.
    Clip& loader = root_.child("loader_mc");
    loader.setAlpha(0);
    loader.tween(250ms, {{&Pose::alpha, 1}});
}

void LevelHosting::leave() {
    if (!current_) request_.reset();  // a download still under way is dropped
    current_ = nullptr;
}

std::vector<Expected> LevelHosting::opening(int lev) const {
    const auto found = levels_.openings.find(numbered("level", lev));
    return found != levels_.openings.end() ? found->second : std::vector<Expected>{};
}

void LevelHosting::startFunc(int lev) {
    if (lev > kBuiltInLevels) return download(lev);
    bgClip_ = levels_.make(numbered("level", lev), host_);
    show(*bgClip_);
}

void LevelHosting::download(int lev) {
    const auto known = settings_.packages.find(lev);
    const PackageAddress address = known != settings_.packages.end() ? known->second : PackageAddress{};
    request_ = packages_.fetch(address, host_, [this, lev](std::unique_ptr<HostedLevel> level) {
        downloaded_ = std::move(level);
        host_.startClock(lev);
        show(*downloaded_);
    });
}

void LevelHosting::show(HostedLevel& level) {
    current_ = &level;
    Clip& loader = root_.child("loader_mc");
    loader.stopTweens();
    loader.setVisible(false);
    root_.child("cont_mc").add(level.clip());
    level.begin();
}

}  // namespace plumwick

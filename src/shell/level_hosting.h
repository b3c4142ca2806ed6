#pragma once

#include <memory>

#include "shell/services.h"

namespace plumwick {

/// Puts the chosen level on the level screen: a built-in one by its class name, any other by download.
class LevelHosting {
public:
    LevelHosting(Clip& root, LevelHost& host, LevelRegistry levels, PackageSource& packages,
                 const Settings& settings)
        : root_(root), host_(host), levels_(std::move(levels)), packages_(packages), settings_(settings) {}

    /// The level screen has been entered; the level follows a moment later.
    void enter(int lev);
    /// The level screen is being left. The level lives on until the next is made, since it is usually
    /// the level's own code that leaves.
    void leave();

    /// What the level shows first; nothing for one that is downloaded.
    std::vector<Expected> opening(int lev) const;

    /// The level on screen, if any.
    HostedLevel* current() const { return current_; }
    /// The last built-in level made, if any.
    HostedLevel* bgClip() const { return bgClip_.get(); }

private:
    void startFunc(int lev);
    void download(int lev);
    void show(HostedLevel& level);

    Clip& root_;
    LevelHost& host_;
    LevelRegistry levels_;
    PackageSource& packages_;
    const Settings& settings_;
    std::unique_ptr<HostedLevel> bgClip_;
    std::unique_ptr<HostedLevel> downloaded_;
    std::unique_ptr<PackageSource::Request> request_;
    HostedLevel* current_ = nullptr;
};

}  // namespace plumwick

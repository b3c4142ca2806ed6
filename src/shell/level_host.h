#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stage/class_registry.h"
#include "stage/stage.h"

namespace plumwick {

inline constexpr int kLevelCount = 22;
inline constexpr int kBuiltInLevels = 10;

class HostedLevel;

/// Everything that a level, built in or downloaded, may use of the root.
class LevelHost {
public:
    virtual ~LevelHost() = default;

    virtual Stage& stage() = 0;
    /// The cover over the options button. Only there while the level screen is.
    virtual Clip& ophide() = 0;
    /// The options button. Only there while the level screen is.
    virtual Clip& options() = 0;
    /// The last built-in level made, if any.
    virtual HostedLevel* bgClip() const = 0;

    /// Shows an interstitial if one is loaded, else asks for one.
    virtual void interAdFun() = 0;
    /// Opens the store's search for the maker's games.
    virtual void openMakerSearch() = 0;

    /// Gives `tIdN` a timer that calls `timerFuncN` once a second.
    virtual void startClock(int level) = 0;
    virtual void stopClock(int level) = 0;
    /// The id of the level's timer, or 0 while its clock stands.
    virtual TimerId tId(int level) const = 0;
    /// Adds a second to the level's count.
    virtual void timerFunc(int level) = 0;
    /// Saves progress.
    virtual void incFunc() = 0;
    /// Stops the level's clock and computes its score.
    virtual void scoreFunc(int level) = 0;

    /// Sends the root to a screen, such as "escapepage".
    virtual void gotoScreen(std::string_view label) = 0;
};

/// A level as the shell sees it: a clip that drives itself once it has begun.
class HostedLevel {
public:
    virtual ~HostedLevel() = default;

    virtual Clip::Ptr clip() const = 0;
    /// Called once, when the clip is on screen. No frame action runs before.
    virtual void begin() = 0;

    // For the test driver; the shell asks none of these.
    virtual std::string view() const { return {}; }
    virtual std::vector<int> bar() const { return {}; }
    virtual int held() const { return 0; }
    virtual bool flag(std::string_view /*name*/) const { return false; }
};

/// The built-in levels by class name, "level1" ... "level10".
struct LevelRegistry : ClassRegistry<HostedLevel, LevelHost&> {
    /// By class name: what a level shows first, so that it can be drawn while its card is on offer.
    std::map<std::string, std::vector<Expected>> openings;
};

}  // namespace plumwick

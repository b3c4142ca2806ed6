// What the shell needs of the machine that it runs on.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "shell/level_host.h"

namespace plumwick {

/// The developer log. The player never sees it.
using Log = std::function<void(const std::string& line)>;

/// Numbers that outlast a run.
class Store {
public:
    virtual ~Store() = default;
    /// Nothing if the key is absent or holds no usable number.
    virtual std::optional<double> get(const std::string& key) const = 0;
    virtual void set(const std::string& key, double value) = 0;
    /// Writes everything to the device. A failure is logged, not reported.
    virtual void flush() = 0;
};

class Sound {
public:
    virtual ~Sound() = default;
    /// Plays `bgSound` from its beginning and without end, in place of whatever plays.
    virtual void startTune() = 0;
    virtual void stopAll() = 0;
};

class AdClient {
public:
    virtual ~AdClient() = default;
    /// Shows a banner of this size at the bottom centre, for good.
    virtual void showBanner(const std::string& unit, int width, int height) = 0;
    virtual bool interstitialReady() const = 0;
    virtual void showInterstitial() = 0;
    virtual void loadInterstitial(const std::string& unit) = 0;
    virtual bool videoReady() const = 0;
    virtual void showVideo() = 0;
    virtual void loadVideo(const std::string& unit) = 0;
};

class Application {
public:
    virtual ~Application() = default;
    virtual void keepAwake() = 0;
    /// Opens the address in the browser. A failure is ignored.
    virtual void openLink(const std::string& address) = 0;
    virtual void exit() = 0;
};

/// Where a level package is served, and the SHA-256 digest (hex) that it must have.
struct PackageAddress {
    std::string url;
    std::string sha256;
};

/// Fetches and opens the packages of the downloaded levels.
class PackageSource {
public:
    /// A download under way. Destroying it drops the download without waiting for it.
    class Request {
    public:
        virtual ~Request() = default;
    };
    using Loaded = std::function<void(std::unique_ptr<HostedLevel>)>;

    virtual ~PackageSource() = default;
    /// Calls `loaded` later, on the game's thread, with a level that has not yet begun. If anything
    /// fails, that is logged and `loaded` is never called.
    virtual std::unique_ptr<Request> fetch(const PackageAddress& address, LevelHost& host, Loaded loaded) = 0;
};

/// What is fixed when the game is built.
struct Settings {
    std::string bannerID;
    std::string fullID;
    std::string videoID;
    std::string rateLink;
    std::string developerLink;
    std::string otherGameLink;
    std::string socialLink;
    std::string makerSearchLink;
    std::map<int, std::string> walkthroughLinks;  ///< by level, 1 ... 22
    std::map<int, PackageAddress> packages;       ///< by level, 11 ... 22
};

struct Services {
    Store& store;
    Sound& sound;
    AdClient& ads;
    Application& application;
    PackageSource& packages;
};

}  // namespace plumwick

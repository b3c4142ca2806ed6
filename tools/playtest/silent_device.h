/*
 * Takes the game's calls for sound, links, exit and ads, and records them in flags, a count and
 * lists that the getters hand out. Ads load at once: a load request makes its kind ready and a
 * show request uses it up. The banner alone goes further, to the HouseAds made on the given stage.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/ads/house_ads.h"

namespace plumwick {

/// A phone that only takes notes: no sound, no browser, and of the ads nothing but the banner.
class SilentDevice final : public Sound, public Application, public AdClient {
public:
    explicit SilentDevice(Stage& stage) : houseAds_(stage) {}

    bool tunePlaying() const { return tunePlaying_; }
    int tunesStarted() const { return tunesStarted_; }
    bool exited() const { return exited_; }
    // Links and ad requests are only ever appended, so each list keeps the order of the calls,
    // repeats included.
    const std::vector<std::string>& links() const { return links_; }
    const std::vector<std::string>& adRequests() const { return adRequests_; }

    void startTune() override {
        // A start while the tune is already playing leaves the flag as it is but still counts.
        tunePlaying_ = true;
        ++tunesStarted_;
    }
    void stopAll() override { tunePlaying_ = false; }

    void keepAwake() override {}
    void openLink(const std::string& address) override { links_.push_back(address); }
    void exit() override { exited_ = true; }

    void showBanner(const std::string& unit, int width, int height) override {
        adRequests_.emplace_back("banner");
        houseAds_.showBanner(unit, width, height);
    }
    bool interstitialReady() const override { return interstitial_; }
    // Showing clears the ready flag, so another load must come before interstitialReady() is true
    // again.
    void showInterstitial() override { note("show-interstitial", interstitial_, false); }
    void loadInterstitial(const std::string& /*unit*/) override {
        note("load-interstitial", interstitial_, true);
    }
    bool videoReady() const override { return video_; }
    void showVideo() override { note("show-video", video_, false); }
    void loadVideo(const std::string& /*unit*/) override { note("load-video", video_, true); }

private:
    // `ad` refers to the ready flag of the kind asked for. The request is noted whatever that flag
    // was, so a show without a load is listed too.
    void note(const char* request, bool& ad, bool loaded) {
        adRequests_.emplace_back(request);
        ad = loaded;
    }

    HouseAds houseAds_;
    bool tunePlaying_ = false;
    int tunesStarted_ = 0;
    bool exited_ = false;
    bool interstitial_ = false;
    bool video_ = false;
    std::vector<std::string> links_;
    std::vector<std::string> adRequests_;
};

}  // namespace plumwick

#pragma once

#include <memory>
#include <set>

#include "shell/services.h"

namespace plumwick {

/// An ad client that shows the maker's own pictures, in front of whatever is on the stage. The game goes
/// on behind an ad, which closes on one tap or by itself.
class HouseAds final : public AdClient {
public:
    explicit HouseAds(Stage& stage) : stage_(stage) {}

    void showBanner(const std::string& unit, int width, int height) override;
    bool interstitialReady() const override { return interstitial_ != nullptr; }
    void showInterstitial() override;
    void loadInterstitial(const std::string& unit) override;
    bool videoReady() const override { return video_ != nullptr; }
    void showVideo() override;
    void loadVideo(const std::string& unit) override;

private:
    Clip::Ptr load(const std::string& art, const std::string& name);
    void show(const Clip::Ptr& ad, Duration length);

    Stage& stage_;
    Clip::Ptr banner_;
    Clip::Ptr interstitial_;  // loaded and not yet shown, like the video
    Clip::Ptr video_;
    std::weak_ptr<Clip> showing_;
    std::set<std::string> waiting_;
};

}  // namespace plumwick

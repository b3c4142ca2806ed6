/*
 * Holds one loaded ad of each kind until it is shown. Loading fills a slot and showing empties it,
 * so each showing needs a load before it. Both kinds then go through show(), which first takes
 * away the ad still on the stage and raises the banner in front of the new one.
 */
#include "platform/ads/house_ads.h"

#include <utility>

namespace plumwick {

using namespace std::chrono_literals;

void HouseAds::showBanner(const std::string& /*unit*/, int width, int height) {
    if (!banner_) banner_ = stage_.make("shell/ad-banner", "banner");
    stage_.root().add(banner_);
    banner_->setSize(width, height);
    banner_->moveTo({(kStageArea.width - width) / 2, kStageArea.height - height});
}

void HouseAds::loadInterstitial(const std::string& /*unit*/) {
    interstitial_ = load("shell/ad-interstitial", "interstitial");
}

void HouseAds::showInterstitial() { show(std::exchange(interstitial_, {}), 3s); }

void HouseAds::loadVideo(const std::string& /*unit*/) { video_ = load("shell/ad-video", "video"); }

void HouseAds::showVideo() { show(std::exchange(video_, {}), 5s); }

// What is hidden on the stage is drawn ahead, so a nameless copy of each ad waits there.
Clip::Ptr HouseAds::load(const std::string& art, const std::string& name) {
    // insert() reports true only for the first load of an art, so later loads add no second hidden
    // copy.
    if (waiting_.insert(art).second) stage_.root().add(stage_.make(art, "")).setVisible(false);
    return stage_.make(art, name);
}

void HouseAds::show(const Clip::Ptr& ad, Duration length) {
    if (!ad) return;
    // The weak pointer keeps no closed ad alive, and lock() gives null once that ad is gone.
    if (const Clip::Ptr earlier = std::exchange(showing_, ad).lock()) earlier->removeFromParent();
    Clip& shown = stage_.root().add(ad);
    if (banner_) banner_->raiseToFront();

    const auto close = [&shown] { shown.removeFromParent(); };
    shown.arm(Event::Press, "close", close);
    shown.after(length, close);
    shown.play();
}

}  // namespace plumwick

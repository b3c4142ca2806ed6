/*
 * A banner is requested outright, while an interstitial or video is shown only if ready and
 * otherwise just loaded.
 */
#include "shell/ad_rules.h"

namespace plumwick {

void AdRules::showBanner() {
    constexpr int kWidth = 728;
    constexpr int kHeight = 90;
    if (!settings_.bannerID.empty()) client_.showBanner(settings_.bannerID, kWidth, kHeight);
}

void AdRules::interAdFunMain() {
    if (settings_.fullID.empty()) return;
    if (client_.interstitialReady()) {
        client_.showInterstitial();
    } else {
        client_.loadInterstitial(settings_.fullID);
    }
}

void AdRules::videoAdFun() {
    // Counting from 1, calls 1, 3 and 5 reach 2, 4 and 6 and go on.
    if (++videoCnt_ % 2 != 0 || settings_.videoID.empty()) return;
    if (client_.videoReady()) {
        client_.showVideo();
    } else {
        client_.loadVideo(settings_.videoID);
    }
}

}  // namespace plumwick

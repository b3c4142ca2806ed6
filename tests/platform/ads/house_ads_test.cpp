#include "platform/ads/house_ads.h"

#include "support/toy_game.h"

namespace plumwick {
namespace {

using namespace std::chrono_literals;

class HouseAdsTest : public testing::Test {
protected:
    bool showing(const char* ad) const { return stage.root().find(ad) != nullptr; }

    Stage stage{shippedArt(), 1};
    HouseAds ads{stage};
};

TEST_F(HouseAdsTest, TheBannerStandsAtTheBottomCentre) {
    ads.showBanner("unit", 728, 90);
    // 303 is half of 1334 less 728, and 660 is 750 less 90.
    EXPECT_EQ(stage.root().child("banner").stageBox(), (Rect{303, 660, 728, 90}));
}

TEST_F(HouseAdsTest, AnAdShowsOncePerLoadAndClosesByItself) {
    ads.showInterstitial();
    EXPECT_FALSE(showing("interstitial"));
    ads.loadInterstitial("unit");
    EXPECT_TRUE(ads.interstitialReady());
    ads.showInterstitial();
    EXPECT_FALSE(ads.interstitialReady());
    stage.advanceTo(2900ms);
    EXPECT_TRUE(showing("interstitial"));
    stage.advanceTo(3s);
    EXPECT_FALSE(showing("interstitial"));

    ads.loadVideo("unit");
    ads.showVideo();
    // The video began at 3 s, so it has run for 4.9 s here and closes after 5.
    stage.advanceTo(7900ms);
    EXPECT_GT(stage.root().child("video").frame(), 100);
    stage.advanceTo(8s);
    EXPECT_FALSE(showing("video"));
}

TEST_F(HouseAdsTest, OneTapClearsTheScreenAndReachesNothingBehind) {
    Clip& game = stage.root().add(stage.make(std::make_shared<Symbol>(Symbol{.touch = kStageArea}), "game"));
    // Both halves of a tap are watched, since either could slip through to the game as the ads go.
    game.on(Event::Press, "press", [] { ADD_FAILURE(); });
    game.on(Event::Click, "click", [] { ADD_FAILURE(); });
    ads.loadInterstitial("unit");
    ads.showInterstitial();
    ads.loadVideo("unit");
    ads.showVideo();
    stage.press({20, 20});
    stage.release({20, 20});
    EXPECT_EQ(stage.targetAt({20, 20}), &game);
}

}  // namespace
}  // namespace plumwick

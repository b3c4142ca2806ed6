/*
 * Drives the whole shell through text commands and checks its music state, the number of tunes
 * started and the log of ad requests. State builds up from one play call to the next within a
 * test, so the expectations depend on their order.
 */
#include "support/toy_game.h"

namespace plumwick {
namespace {

TEST(Music, BothMuteButtonsShareOneState) {
    ToyGame game;
    EXPECT_EQ(game.play("app activate; get music"), "0") << "the loading screen is silent";
    EXPECT_EQ(game.play("wait 4500; get music"), "1");
    EXPECT_EQ(game.play("tap sound1; get music"), "0");
    // Frame 2 is the muted look. The mute was set with sound1 on the title, yet it shows on the
    // panel's own button; two steps on, the reverse is checked.
    EXPECT_EQ(game.play("level 1; tap options; wait 500; get frame sound"), "2");
    EXPECT_EQ(game.play("tap sound; get music"), "1");
    EXPECT_EQ(game.play("tap sound; tap menuBtn; get frame sound1"), "2");
    EXPECT_EQ(game.play("app deactivate; app activate; get music"), "0");
}

TEST(Music, StartsAgainOnTheTitleAndAfterTheBackgroundButNeverTwice) {
    ToyGame game;
    EXPECT_EQ(game.play("app deactivate; wait 4500; get music"), "0");
    game.play("app activate; app activate; level 1; tap options; wait 500");
    EXPECT_EQ(game.device().tunesStarted(), 1);
    game.play("tap menuBtn");
    EXPECT_EQ(game.device().tunesStarted(), 2);
    EXPECT_EQ(game.play("app deactivate; get music"), "0");
    EXPECT_EQ(game.play("app activate; get music"), "1");
}

TEST(Ads, AnInterstitialIsLoadedOnOneOccasionAndShownOnTheNext) {
    ToyGame game;
    game.play("level 1; tap options; wait 500; tap closeOp");
    game.game().interAdFun();
    EXPECT_EQ(game.play("tap options; get ads"),
              "banner load-interstitial show-interstitial load-interstitial");
}

TEST(Ads, EverySecondCompletionBringsAVideo) {
    ToyGame game;
    // The log is cumulative: the first completion adds load-video, the second adds nothing and the
    // third adds show-video. Replays of level 1 count as completions too.
    for (const char* requests : {"banner load-video", "banner load-video", "banner load-video show-video"}) {
        game.solve(1, 1);
        EXPECT_EQ(game.play("get ads"), requests);
    }
}

TEST(Ads, AnEmptyIdentifierTurnsItsAdOff) {
    ToyGame game({.settings = {}});
    game.solve(1, 1);
    EXPECT_EQ(game.play("level 1; tap options; get ads"), "");
}

}  // namespace
}  // namespace plumwick

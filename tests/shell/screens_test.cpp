/*
 * Walks the real shell from screen to screen with toy levels in place of the rooms, and checks
 * what can be reached, what is shown and where each tap leads. Commands go through play, which
 * expects each one to succeed, so a bare tap is itself a check that its target can be reached.
 * Waits step the game past its fades, slides and delays, and many expectations hold only at that
 * moment. The last test drives a preloader on a bare stage.
 */
#include "support/toy_game.h"

namespace plumwick {
namespace {

// Both command strings end in a semicolon so that more commands can be appended directly.
const std::string kToStrip = "wait 4500; tap play_btn;";
const std::string kOpenOptions = "tap options; wait 500;";

TEST(Screens, TapsLeadFromLoadingThroughALevelAndBackToTheTitle) {
    ToyGame game;
    EXPECT_EQ(game.play("wait 4300; get screen"), "loading");
    EXPECT_EQ(game.play("wait 100; get screen"), "playPage");
    EXPECT_EQ(game.play("tap play_btn; get screen"), "levelpage");
    EXPECT_EQ(game.play("tap levl2; wait 10; get view"), "room2");
    EXPECT_EQ(game.play("get visible loader_mc"), "0");
    // The toy clock starts 400 ms into the level, so these 120,400 ms and the 10 before them hold
    // exactly 120 counted seconds, worth 41666.
    EXPECT_EQ(game.play("wait 120400; tap door; wait 500; get screen"), "escapepage");
    EXPECT_EQ(game.play("get text levelscore_txt"), "41666");
    EXPECT_EQ(game.play("tap nextbtnn; tap levl2; wait 10; get flag open1"), "0") << "a replay starts afresh";
    EXPECT_EQ(game.play(kOpenOptions + "tap levelSelectBtn; get screen"), "levelpage");
    EXPECT_EQ(game.play("tap levl1; wait 10;" + kOpenOptions + "tap menuBtn; get screen"), "playPage");
}

TEST(Screens, EveryControlIsLargeEnoughForAFinger) {
    ToyGame game;
    for (const char* step : {"wait 4500", "tap play_btn", "tap prevlevel; wait 1000", "level 1",
                             "tap options; wait 500", "level 1; tap door; wait 500", "back"}) {
        game.play(step);
        // Without this an empty list would let the size check pass for a screen that was never
        // examined.
        ASSERT_FALSE(game.controls().empty()) << step;
        for (const Clip* control : game.controls()) {
            // Only the part of a control that lies on the stage counts, since the rest cannot be
            // touched.
            const Rect box = control->stageBox().intersected(kStageArea);
            EXPECT_GE(std::min(box.width, box.height), 88) << control->path();
        }
    }
}

TEST(Screens, CoversKeepTheFingerFromWhatLiesUnderThem) {
    ToyGame game;
    game.play("level 1");
    game.game().ophide().setVisible(true);
    EXPECT_FALSE(Driver::reach(game.game().options()));
    game.game().ophide().setVisible(false);
    // No wait follows the tap: the door must be out of reach from the moment the panel is opened.
    game.play("tap options");
    EXPECT_FALSE(Driver::reach(*game.find("door")));
    game.play("wait 500; tap closeOp; wait 500; tap door");
}

TEST(Screens, ALevelThatWasLeftCanNoLongerActOnTheRoot) {
    ToyGame game;
    // The door's tap leaves a 500 ms delay pending that would go to the escape page. Leaving
    // through the options must drop it.
    game.play("level 1; tap options; wait 500; tap closeOp; tap door; tap options; tap levelSelectBtn");
    EXPECT_EQ(game.play("tap levl2; wait 2000; get screen"), "addlevel") << "the ending's delay has lapsed";

    game.play(kOpenOptions + "tap menuBtn");
    game.game().gotoScreen("escapepage");
    // Level 2 had counted at least one second before it was left, so a score accepted here would
    // not read 0.
    game.game().scoreFunc(2);
    EXPECT_EQ(game.play("get screen"), "playPage");
    EXPECT_EQ(game.play("get root gameScore2"), "0");
}

TEST(Screens, LinksOpenTheirOwnAddresses) {
    const Settings settings = shippedSettings();
    ToyGame game;
    game.play("wait 4500; tap Rate_mc; tap play_btn; tap more_btn; tap prevlevel; wait 1000");
    game.play("tap _l_lpo_io_3386; tap fjyfj_3179; level 15;" + kOpenOptions + "tap walk_mc");
    game.play("level 1; tap door; wait 500; tap Rate_mc; tap more_btn");
    game.game().openMakerSearch();
    // The match covers order and number, so a link opened twice or by the wrong button fails as
    // well.
    EXPECT_THAT(game.device().links(),
                testing::ElementsAre(settings.rateLink, settings.developerLink, settings.otherGameLink,
                                     settings.socialLink, settings.walkthroughLinks.at(15), settings.rateLink,
                                     settings.developerLink, settings.makerSearchLink));
}

TEST(Strip, TheRightArrowLeadsThroughAllLevelsTwoAtATime) {
    ToyGame game;
    game.play(kToStrip);
    EXPECT_GT(game.find("nextlevel")->stageBox().x, game.find("prevlevel")->stageBox().x);
    // Steps through the pairs 1 and 2, 3 and 4, up to 21 and 22; the first pair is in view without
    // a tap on the arrow.
    for (int level = 1; level < kLevelCount; level += 2) {
        if (level > 1) game.play("tap nextlevel; wait 1000");
        const auto left = Driver::reach(*game.find(numbered("levl", level)));
        const auto right = Driver::reach(*game.find(numbered("levl", level + 1)));
        ASSERT_TRUE(left && right) << level;
        EXPECT_LT(left->x, right->x);
    }
    // On the last page nextlevel is missing from the list, so the strip cannot run past its end.
    EXPECT_EQ(game.play("controls"), "coml.comlevel.levl21 coml.comlevel.levl22 prevlevel more_btn");
}

TEST(Strip, CardsSlideAwayFromTheArrowAndATapDuringTheMoveIsIgnored) {
    ToyGame game;
    game.play(kToStrip);
    const double before = game.find("levl2")->stageBox().x;
    // The second tap lands 500 ms into the slide. If it counted, the cards would have moved by
    // 2000 and cc would have dropped from 10 to 8.
    game.play("tap nextlevel; wait 500; tap 1248 390; wait 2000");
    EXPECT_NEAR(game.find("levl2")->stageBox().x, before - 1000, 0.001);
    EXPECT_EQ(game.play("get root cc"), "9");
    EXPECT_EQ(game.play("tap prevlevel; wait 1000; tap prevlevel; get visible prevlevel"), "0");
}

TEST(Strip, KeepsItsPageExceptFromTheTitleAndFromLevel21) {
    const std::string toStrip = kOpenOptions + "tap levelSelectBtn; get root cc";
    ToyGame game;
    // Levels 3 and 4 lie one step right of the first page, where cc is 9. The card is tapped 900
    // ms into the slide, before it has ended.
    game.play(kToStrip + "tap nextlevel; wait 900; tap levl3; wait 10");
    EXPECT_EQ(game.play(toStrip), "9");
    EXPECT_EQ(game.find("comlevel")->position().x, -9000) << "a move that was cut short is made up";
    EXPECT_EQ(game.play("tap levl4;" + kOpenOptions + "tap menuBtn; tap play_btn; get root cc"), "10");
    // Level 22 returns to the last page, where cc is 0, but level 21 on that same page returns to
    // the first, where cc is 10.
    EXPECT_EQ(game.play("level 22;" + toStrip), "0");
    EXPECT_EQ(game.play("tap levl21;" + toStrip), "10");
}

TEST(BackKey, AsksFirstWhileTheScreenBelowGoesOn) {
    ToyGame game;
    game.spend(1, 1);
    // The clock goes from 1 to 3 under the confirmation, unlike under the options panel. The
    // second press neither closes the question nor leaves the game.
    EXPECT_EQ(game.play("back; back; wait 2000; get root timeCount1"), "3");
    EXPECT_EQ(game.play("tap no_btn; wait 700; get visible gamesClose_mc"), "0");
    // The key comes again 300 ms into the fade. The question must return at full opacity, and the
    // end of the old fade must not hide it later.
    EXPECT_EQ(game.play("back; tap no_btn; wait 300; back; wait 1000; get visible gamesClose_mc"), "1");
    EXPECT_EQ(game.find("gamesClose_mc")->alpha(), 1);
    EXPECT_FALSE(game.device().exited());
    EXPECT_EQ(game.play("tap yes_btn; get music"), "0");
    EXPECT_TRUE(game.device().exited());
}

TEST(BackKey, AFadingConfirmationTakesNoSecondAnswer) {
    ToyGame game;
    game.play("level 1; back");
    // The points are taken while both buttons can be reached, because the taps on them come during
    // the fade, when they must no longer answer.
    const Point yes = Driver::reach(*game.find("yes_btn")).value();
    const Point no = Driver::reach(*game.find("no_btn")).value();
    game.play("tap no_btn; wait 600");
    for (const Point point : {no, yes})
        game.play("tap " + std::to_string(point.x) + " " + std::to_string(point.y));
    ASSERT_FALSE(game.device().exited());
    EXPECT_EQ(game.play("wait 100; get visible gamesClose_mc"), "0");
}

TEST(BackKey, ALevelMayEndUnderTheOptionsAndTheConfirmation) {
    ToyGame game;
    game.spend(1, 2);
    EXPECT_EQ(game.play("tap door; tap options; back; wait 500; get text levelscore_txt"), "2500000");
    EXPECT_EQ(game.play("controls"), "gamesClose_mc.yes_btn gamesClose_mc.no_btn");
    // The options panel was never closed before the level ended. Level 2 must count all the same:
    // 1500 ms less the 400 ms start delay leaves one whole second.
    game.play("tap no_btn; wait 700; tap nextbtnn; tap levl2; wait 1500");
    EXPECT_EQ(game.play("controls"), "cont_mc.door options");
    EXPECT_EQ(game.play("get root timeCount2"), "1") << "the pause ended with the level";
}

TEST(Preloader, NeverCountsPastWhatHasLoadedAndFinishesOnce) {
    using namespace std::chrono_literals;
    Stage stage(shippedArt(), 1);
    double share = 0.7;
    int finished = 0;
    // The preloader reads share through a reference, so changing the variable plays the part of
    // loading progress.
    const PreloaderClass preloader(
        stage.root(), [&] { return share; }, [&] { ++finished; });
    // However long it waits, it must hold at what has loaded. Once share rises at 20 s, thirty
    // frames take one second and the closing pause another, which puts the finish at 22 s.
    stage.advanceTo(20s);
    share = 0.996;
    stage.advanceTo(21990ms);  // thirty more frames, then a second
    EXPECT_EQ(finished, 0);
    stage.advanceTo(22s);
    EXPECT_EQ(finished, 1);
    stage.advanceTo(60s);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace plumwick

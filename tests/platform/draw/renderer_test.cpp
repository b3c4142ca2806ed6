/*
 * Draws small pieces of inline SVG onto a bitmap of 1334 by 750 pixels and checks single pixels,
 * whole screens, log lines and cache sizes. A test puts clips on the stage by name, changes them,
 * has the renderer draw and reads the screen. Many tests draw several times with one renderer,
 * since what it keeps from earlier frames must not show in later ones; the picture of a new
 * renderer then serves as the reference. The result of draw is checked at once, while drawLive
 * returns whether its frame is sharp, and waitUntilIdle lets the work behind it finish.
 */
#include "platform/draw/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "support/inline_art.h"

namespace plumwick {
namespace {

using namespace std::chrono_literals;

// Colours as pixel() returns them, without the top byte. Black is also what a place shows where
// nothing was drawn.
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;

// The art by clip name. Pieces that contain a bracket followed by a quote, as in url(#f)", need
// the svg delimiter, or the raw string would end there.
const std::map<std::string, std::string> kArt{
    {"t/red", R"(<rect width="1334" height="750" fill="#f00"/>)"},
    {"t/key", R"(<rect width="40" height="40" fill="#f00"/>)"},
    {"t/dark",
     R"(<rect width="1147" height="659" fill="#00f"/><circle data-name="beam" data-erase="" r="50"/>)"},
    {"t/slot", R"(<g data-name="slot" data-window="10 10 20 20"><use href="red.svg"/></g>)"},
    {"t/pair", R"(<use href="key.svg" data-name="a"/><use href="key.svg" data-name="b" x="20"/>)"},
    {"t/spread", R"svg(
        <filter id="f" x="-2" y="-2" width="5" height="5"><feGaussianBlur stdDeviation="8"/></filter>
        <rect data-name="blur" x="100" y="100" width="20" height="20" fill="#f00" filter="url(#f)"/>
        <path data-name="line" d="M300 100h50" stroke="#f00" stroke-width="40" stroke-linecap="square"/>)svg"},
    {"t/shop", R"svg(
        <rect width="1147" height="659" fill="#00f"/>
        <g data-name="spot" transform="translate(500 300) scale(.052631579)">
          <rect width="1147" height="659" fill="#f00"/><circle cx="500" cy="300" r="200" fill="#0f0"/>
        </g>)svg"},
    {"t/cupboard", R"svg(
        <circle r="3000" fill="#00f" transform="scale(2)"/>
        <g data-name="door"><circle data-frame="1" r="50"/><circle data-frame="2" r="70" fill="#f00"/></g>)svg"},
    {"t/panel1_mc", R"(<rect x="-500" y="-300" width="100" height="100" fill="#f00"/>)"},
    {"t/vane", R"(<rect data-motion="1: r=0; 10: r=30" width="600" height="400" fill="#f00"/>)"},
    {"t/veil", R"(<rect x="-600" y="-400" width="1200" height="800" fill="#f00" fill-opacity=".5"/>)"},
    {"t/wall", R"(<path d="M0 0H1334V750H0ZM600 300v1h1v-1Z" fill="#00f"/>)"},
    {"t/clock", R"(<text data-name="time" y="100" font-size="90" fill="#f00">0</text>)"},
    {"t/paper", R"svg(
        <pattern id="p" width="40" height="1" patternUnits="userSpaceOnUse">
          <rect width="20" height="1" fill="#f00"/><rect x="20" width="20" height="1" fill="#00f"/>
        </pattern>
        <rect width="100" height="100" fill="url(#p)"/>)svg"},
    {"t/vast", R"svg(
        <pattern id="q" width="10000000" height="1" patternUnits="userSpaceOnUse"><rect width="9" height="1"/></pattern>
        <rect x="1200" width="100" height="100" fill="url(#q)"/>)svg"},
    {"t/noise", R"svg(
        <filter id="f"><feTurbulence baseFrequency=".9"/></filter>
        <rect width="300" height="300" filter="url(#f)"/>)svg"},
};

class RendererTest : public testing::Test {
protected:
    // Clips shown later lie above those shown earlier, which the tests with a red ground rely on.
    Clip& show(const std::string& name) { return stage.root().add(stage.make(name, "shown")); }

    // The stride counts bytes, so it is added per row and 4 per column. The coordinates are not
    // checked and must lie on the screen.
    std::uint32_t pixel(std::ptrdiff_t x, std::ptrdiff_t y) const {
        std::uint32_t value = 0;
        std::memcpy(&value, screen.pixels() + y * screen.stride() + x * 4, sizeof value);
        return value & 0xFFFFFFU;
    }

    // A new renderer has nothing cached, so any byte left over from an earlier frame makes the
    // comparison fail.
    bool screenIsWhatANewRendererDraws() const {
        const Bitmap sharp(screen.width(), screen.height());
        Renderer().draw(stage, sharp);
        return std::memcmp(sharp.pixels(), screen.pixels(), screen.bytes()) == 0;
    }

    // The stage is built from the art, so the art has to be declared first.
    ArtLibrary art{inlineArt(kArt)};
    Stage stage{art, 1};
    Bitmap screen{1334, 750};
    Renderer renderer;
};

// The key covers x 100 to 139. So 99 is the first pixel of the glow, and 80 is beyond its reach.
// The second draw changes nothing but the glow's colour, so a picture kept without regard to it
// would still be blue.
TEST_F(RendererTest, AGlowSurroundsItsClipAndFollowsItsChanges) {
    Clip& key = show("t/key");
    key.moveTo({100, 100});
    key.setGlow(Glow{.colour = kBlue});
    renderer.draw(stage, screen);
    EXPECT_EQ(pixel(100, 120), kRed);
    EXPECT_EQ(pixel(99, 120), kBlue);
    EXPECT_EQ(pixel(80, 120), kBlack);

    key.setGlow(Glow{.colour = kRed});
    renderer.draw(stage, screen);
    EXPECT_EQ(pixel(99, 120), kRed);
}

TEST_F(RendererTest, AnEraserCutsThroughItsSiblingsOnly) {
    show("t/red");
    Clip& beam = show("t/dark").child("beam");
    renderer.draw(stage, screen);
    // The beam has moved away from the corner where the first draw had it, so the hole there must
    // close again: (10, 10) is blue at the end.
    beam.moveTo({400, 300});
    renderer.draw(stage, screen);
    EXPECT_EQ(pixel(400, 300), kRed);
    // This lies 45 pixels right of and below the centre, about 64 away: outside the radius of 50
    // but inside the circle's bounding box, so an eraser that cut its whole box would fail here.
    EXPECT_EQ(pixel(445, 345), kBlue);
    EXPECT_EQ(pixel(10, 10), kBlue);
}

TEST_F(RendererTest, AWindowHidesWhatLiesOutsideIt) {
    show("t/slot");
    renderer.draw(stage, screen);
    // The window starts at 10 and is 20 wide and high, so 10 and 29 are the first and last pixels
    // inside, 9 and 30 the nearest outside.
    EXPECT_EQ((std::vector{pixel(9, 20), pixel(10, 20), pixel(29, 29), pixel(29, 30)}),
              (std::vector{kBlack, kRed, kRed, kBlack}));
}

// A renderer may skip what an opaque clip covers, but a hole of one pixel or an alpha below 1 must
// bring it back. The hole's outline runs against that of the wall, which is what makes it a hole
// under SVG's default fill rule.
TEST_F(RendererTest, WhatLiesBehindAWallShowsThroughItsSmallestHoleAndWhenItFades) {
    show("t/red");
    Clip& wall = show("t/wall");
    renderer.draw(stage, screen);
    EXPECT_EQ((std::vector{pixel(599, 300), pixel(600, 300)}), (std::vector{kBlue, kRed}));

    wall.setAlpha(0.5);
    renderer.draw(stage, screen);
    // Half of the red behind shows through the blue. Had the ground been left out as hidden, the
    // red channel would be 0.
    EXPECT_NEAR(pixel(900, 500) >> 16U, 128, 1);
}

// The veil is half transparent, so parts that overlap or leave a gap would differ in colour from
// the rest.
TEST_F(RendererTest, AStandInShowsNoSeamsWhenStretchedOrTurned) {
    for (const TweenTarget target : {TweenTarget{&Pose::scaleX, 1.7}, TweenTarget{&Pose::rotation, 40}}) {
        Clip& veil = show("t/veil");
        veil.moveTo(kStageArea.centre());
        veil.set(&Pose::scaleY, 0.9);
        // Draws the veil at rest first, which gives the renderer a picture to stretch or turn and
        // the test its reference colour.
        renderer.draw(stage, screen);
        const std::uint32_t colour = pixel(667, 375);
        veil.tween(1s, {target});
        stage.advanceTo(stage.now() + 430ms);
        EXPECT_FALSE(renderer.drawLive(stage, screen));

        int others = 0;
        // The corners of this part are at most about 319 pixels from the veil's centre. The veil
        // reaches 360 up and down, 400 times 0.9, so it covers the part at any angle.
        for (int y = 200; y < 550; ++y) {
            for (int x = 400; x < 900; ++x) others += pixel(x, y) == colour ? 0 : 1;
        }
        EXPECT_EQ(others, 0);
        // A second veil over this one would change the reference colour.
        veil.removeFromParent();
    }
}

TEST_F(RendererTest, AClipFadesAsOnePicture) {
    show("t/pair").setAlpha(0.5);
    renderer.draw(stage, screen);
    EXPECT_NEAR(pixel(10, 10) >> 16U, 128, 1);
    // The two keys overlap from x 20 to 39. If each faded on its own, the red there would be about
    // 191 instead of 128.
    EXPECT_EQ(pixel(30, 10), pixel(10, 10));
}

// The blurred square begins at x 100, so 88 gets colour only from the blur. The line has no height
// of its own; its stroke and square caps add 20 pixels on each side, so its painted corner is at
// (280, 80).
TEST_F(RendererTest, BlursAndStrokesReachBeyondTheirShapes) {
    show("t/spread");
    renderer.draw(stage, screen);
    EXPECT_NE(pixel(88, 110), kBlack);
    EXPECT_EQ(pixel(281, 81), kRed);
}

// The spot is drawn at 1/19 of its size, so at factor 19 it fills the view. Sharp pictures cannot
// be expected in mid-flight, but the content has to stay in place and the last frame has to be
// sharp.
TEST_F(RendererTest, ADeepZoomFliesOnStandInsAndLandsSharp) {
    Clip& shop = show("t/shop");
    ASSERT_TRUE(renderer.drawLive(stage, screen));

    for (const double factor : {19.0, 1.0}) {
        // Ties the position to the scale. At factor 19 the share is 19, so x is -9500 and the
        // spot's corner lands on 500 * 19 - 9500 = 0; at factor 1 it is 0 and the shop is back
        // where it began.
        const double share = (factor - 1) / 18 * 19;
        shop.tween(1s, {{&Pose::scaleX, factor},
                        {&Pose::scaleY, factor},
                        {&Pose::x, -500 * share},
                        {&Pose::y, -300 * share}});
        for (int step = 1; step < 10; ++step) {
            stage.advanceTo(stage.now() + 100ms);
            const bool sharp = renderer.drawLive(stage, screen);
            EXPECT_FALSE(sharp && factor > 1);  // the way back may meet bitmaps from the way in
            const Point inSpot = shop.child("spot").toStage().map(Point{900, 330});
            EXPECT_EQ(pixel(std::lround(inSpot.x), std::lround(inSpot.y)), kRed) << step;
            EXPECT_NE(pixel(20, 20), kBlack) << step;
            // Gives the pictures asked for in this frame time to be ready for the next one,
            // whatever the speed of the machine.
            renderer.waitUntilIdle();
        }
        // The tenth step completes the second that the tween takes.
        stage.advanceTo(stage.now() + 100ms);
        EXPECT_TRUE(renderer.drawLive(stage, screen));
        EXPECT_TRUE(screenIsWhatANewRendererDraws());
    }
}

TEST_F(RendererTest, AMotionFliesTooAndIsSharpWhereverItIsStopped) {
    Clip& vane = show("t/vane");
    renderer.drawLive(stage, screen);
    vane.play();
    stage.advanceTo(150ms);
    EXPECT_FALSE(renderer.drawLive(stage, screen));

    vane.stop();
    renderer.waitUntilIdle();
    renderer.drawLive(stage, screen);
    renderer.waitUntilIdle();
    EXPECT_TRUE(renderer.drawLive(stage, screen));
    EXPECT_TRUE(screenIsWhatANewRendererDraws());
}

TEST_F(RendererTest, ExpectedViewsPanelsAndTheirOtherFramesAreDrawnAhead) {
    // The first name has no art, which must not keep the others from being drawn. The panel's
    // translation is the place it is moved to below.
    stage.expect({{"t/missing"}, {"t/cupboard"}, {"t/panel1_mc", Matrix::translation(560, 310)}});
    Clip& vane = show("t/vane");
    vane.play();  // something that keeps turning must not hold it up
    renderer.drawAhead(stage, screen);
    renderer.waitUntilIdle();
    vane.removeFromParent();
    const std::size_t ahead = renderer.packedBytes();

    Clip& room = stage.root().add(stage.makeGroup("room", kRoomArea));
    Clip& door = room.add(stage.make("t/cupboard", "view")).child("door");
    room.add(stage.make("t/panel1_mc", "panel")).moveTo({560, 310});
    renderer.draw(stage, screen);
    door.gotoAndStop(2);
    renderer.draw(stage, screen);
    // Neither the view, the panel nor the door's second frame added to the cache, so they were
    // there before they were first shown.
    EXPECT_EQ(renderer.packedBytes(), ahead);
    EXPECT_TRUE(screenIsWhatANewRendererDraws());
}

TEST_F(RendererTest, ATextFieldShowsItsLatestTextWhateverItHolds) {
    Clip& time = show("t/clock").child("time");
    renderer.draw(stage, screen);
    // These characters are markup in SVG and would break the drawing if they went into it as they
    // are.
    time.setText("<&>");
    renderer.draw(stage, screen);
    EXPECT_TRUE(screenIsWhatANewRendererDraws());
}

// A papered wall this close has a pattern tile longer than any bitmap can be, and a vast one has such a tile
// at any size: neither may end the game, and each is told once, not in every frame.
TEST_F(RendererTest, WhatCannotBeDrawnAsAskedIsDrawnSmallerOrLeftOutAndToldOnce) {
    std::vector<std::string> told;
    Renderer logging([&](const std::string& line) { told.push_back(line); });
    Clip& paper = show("t/paper");
    show("t/vast");
    // The second scale calls for a new drawing that fails in the same way, which shows that a
    // message is not repeated.
    for (const double scale : {1000.0, 1001.0}) {
        paper.set(&Pose::scaleX, scale);
        paper.set(&Pose::scaleY, scale);
        ASSERT_NO_THROW(logging.draw(stage, screen));
        // At scale 1000 this is the point (0.6, 0.3) of the paper, well inside the tile's red
        // half.
        EXPECT_EQ(pixel(600, 300), kRed) << scale;
    }
    ASSERT_EQ(told.size(), 2U);
    // The messages may come in either order; sorted, paper stands before vast.
    std::ranges::sort(told);
    EXPECT_TRUE(told[0].starts_with("cannot draw t/paper.svg: ")) << told[0];
    EXPECT_TRUE(told[0].ends_with(", so it is drawn smaller and enlarged")) << told[0];
    EXPECT_TRUE(told[1].starts_with("cannot draw t/vast.svg")) << told[1];
    EXPECT_TRUE(told[1].ends_with(" left out")) << told[1];
}

TEST_F(RendererTest, TheCachesStayBoundedAndWhatTheyDroppedIsDrawnAgain) {
    Clip& noise = show("t/noise");  // hardly compresses
    for (int step = 0; step <= 70; ++step) {
        // Steps 0 to 69 use 70 different scales, from 1 to 1.069, so pictures pile up. Step 70
        // returns to scale 1, whose picture may have been dropped by then.
        noise.set(&Pose::scaleX, 1 + step % 70 * 0.001);
        renderer.draw(stage, screen);
        EXPECT_LT(renderer.packedBytes(), 25U << 20U);  // the budget: 25 bytes for each pixel of this screen
    }
    EXPECT_TRUE(screenIsWhatANewRendererDraws());
}

}  // namespace
}  // namespace plumwick

#include "platform/draw/rasteriser.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/draw/raster.h"
#include "platform/draw/workers.h"

namespace plumwick {
namespace {

// One tile cut out of a large map: only the tile is ever seen, so only the tile may be drawn.
Drawing tileOfAMap(const std::string& clipRect) {
    return {
        .source = "tile.svg",
        .markup =
            R"svg(<g clip-path="url(#edge)"><rect x="-270" y="-270" width="540" height="540" fill="#f00"/></g>)svg",
        .definitions = {
            std::make_shared<const std::string>(R"(<clipPath id="edge">)" + clipRect + "</clipPath>")}};
}

TEST(InkBounds, OfAClippedDrawingAreWhatItsClipLetsThrough) {
    const Rect tile = inkBounds(tileOfAMap(R"(<rect x="-89" y="-89" width="178" height="178"/>)"), "");
    EXPECT_LE(tile.x, -89);
    EXPECT_LE(tile.y, -89);
    EXPECT_GE(tile.right(), 89);
    EXPECT_GE(tile.bottom(), 89);
    EXPECT_LT(tile.width, 200);
    EXPECT_LT(tile.height, 200);

    const Rect thin = inkBounds(tileOfAMap(R"(<rect x="100" y="-200" width="1" height="10"/>)"), "");
    EXPECT_LE(thin.x, 100);
    EXPECT_GE(thin.right(), 101);
    EXPECT_LE(thin.y, -200);
    EXPECT_GE(thin.bottom(), -190);
    EXPECT_LT(thin.height, 30);

    EXPECT_TRUE(inkBounds(tileOfAMap(R"(<rect x="400" y="400" width="50" height="50"/>)"), "").empty());
}

std::uint32_t pixelAt(const Bitmap& bitmap, int x, int y) {
    std::uint32_t value = 0;
    std::memcpy(&value, bitmap.pixels() + y * bitmap.stride() + x * 4, sizeof value);
    return value;
}

bool paintedAnywhere(const Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if (pixelAt(bitmap, x, y) != 0) return true;
        }
    }
    return false;
}

// Several threads hold a band each at once, so a band of a picture as wide as a 4K screen stays a few
// megabytes: at a quarter of the picture each, two pieces of level 10's camera passed the memory allowed.
TEST(Raster, ABandOfAWidePictureHoldsAFewMegabytes) {
    const Drawing wall{.source = "wall.svg",
                       .markup = R"svg(<rect width="3840" height="2160" fill="#f00"/>)svg"};
    const Rect region{0, 0, 3840, 2112};
    const int rows = bandRowsFor(wall, {}, region);
    EXPECT_EQ(rows % kTileHeight, 0);
    EXPECT_LE(4.0 * region.width * rows, 2 << 20);
    EXPECT_GE(rows, 2 * kTileHeight);
}

// A room-sized picture is drawn in bands by several threads, and each band is cut into tiles apart. Laid
// together the tiles must be the one picture, and those at a band's edge must hold the row beyond it, or a
// stretched picture would show a seam there.
TEST(Raster, ALargeRegionDrawnInBandsIsOnePicture) {
    const Piece stripes{
        std::make_shared<const Drawing>(
            Drawing{.source = "stripes.svg", .markup = R"svg(<rect width="1200" height="700" fill="#f00"/>
                                          <rect y="100" width="1200" height="3" fill="#00f"/>
                                          <rect y="300" width="1200" height="3" fill="#00f"/>
                                          <rect y="640" width="1200" height="3" fill="#00f"/>
                                          <rect x="1000" y="50" width="3" height="600" fill="#0f0"/>)svg"}),
        ""};
    Workers workers;
    std::atomic<int> parts = 0;
    const Spread spread = [&](std::size_t count, const std::function<void(std::size_t)>& part) {
        parts += static_cast<int>(count);
        workers.together(count, part);
    };
    const Rect region{20, 37, 1147, 659};
    const Raster raster(stripes, {}, region, bandRowsFor(*stripes.first, {}, region), spread);
    EXPECT_GT(parts, 1);

    const Bitmap picture(1147, 659);
    const Canvas canvas = canvasOn(picture);
    TileUnpacker unpacker;
    for (const Tile& tile : raster.tiles()) {
        EXPECT_EQ(tile.stored.y, std::max(0.0, tile.area.y - 1));
        EXPECT_EQ(tile.stored.bottom(), std::min(659.0, tile.area.bottom() + 1));
        cairo_save(canvas.get());
        clipTo(canvas.get(), tile.area);
        cairo_set_source_surface(canvas.get(), unpacker.unpack(tile).surface(), tile.stored.x, tile.stored.y);
        cairo_paint(canvas.get());
        cairo_restore(canvas.get());
    }
    for (const int y : {100, 300, 640}) {
        EXPECT_EQ(pixelAt(picture, 500, y - 37), 0xFF0000FFU) << y;
        EXPECT_EQ(pixelAt(picture, 500, y - 38), 0xFFFF0000U) << y;
        EXPECT_EQ(pixelAt(picture, 500, y - 37 + 3), 0xFFFF0000U) << y;
    }
    for (int y = 50 - 37; y < 650 - 37; ++y) ASSERT_EQ(pixelAt(picture, 1000 - 20, y), 0xFF00FF00U) << y;
    EXPECT_EQ(pixelAt(picture, 1146, 658), 0xFFFF0000U);
}

// The game letters in more faces than cairo keeps open, on several threads at once. This crashed within a
// tenth of a second before each face was opened once and given to cairo.
TEST(Rasterise, LettersInManyFacesOnManyThreadsAtOnce) {
    constexpr int kThreads = 6;
    constexpr int kPictures = 120;
    const std::vector<std::string> families = {"Inter", "Inter Display", "Vollkorn", "DSEG7 Classic",
                                               "DSEG14 Modern Mini"};
    std::atomic<int> lettered = 0;
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            for (int picture = 0; picture < kPictures; ++picture) {
                std::string markup;
                for (int line = 0; line < 4; ++line) {
                    const int pick = thread * 7 + picture * 3 + line;
                    markup += "<text x=\"4\" y=\"" + std::to_string(24 + line * 24) + "\" font-family=\"" +
                              families[pick % families.size()] + "\" font-weight=\"" +
                              std::to_string(100 * (1 + pick % 9)) + "\" font-style=\"" +
                              (pick % 2 == 0 ? "normal" : "italic") + "\" font-size=\"" +
                              std::to_string(10 + pick % 17) + "\">Plumwick 1234</text>";
                }
                const Drawing words{.source = "words.svg", .markup = markup};
                const Bitmap bitmap = rasterise(words, "", {}, {0, 0, 160, 100});
                if (paintedAnywhere(bitmap)) ++lettered;
                limitFonts();
            }
        });
    }
    threads.clear();
    EXPECT_EQ(lettered, kThreads * kPictures);
}

// Laying out a text scaled by S measures its letters at S times their size on screen, which FreeType
// cannot do beyond a point. That failure once spoiled the face for every later text in it.
TEST(Rasterise, LetteringTooLargeToMeasureSpoilsNoOtherLettering) {
    const Drawing words{
        .source = "sign.svg",
        .markup = R"(<text y="30" font-family="Vollkorn" font-weight="700" font-size="32">TEA</text>)"};
    for (const double scale : {30.0, 60.0, 300.0, 3000.0}) {
        EXPECT_NO_THROW(rasterise(words, "", Matrix::scaling(scale, scale), {0, 0, 100, 100})) << scale;
    }
    const Bitmap sign = rasterise(words, "", {}, {0, 0, 80, 40});
    EXPECT_TRUE(paintedAnywhere(sign));
}

// Built-in art comes measured, so what cannot be drawn at all is first met here.
TEST(RasteriseAnyway, LeavesOutWhatCannotBeDrawnAtAnySize) {
    const Drawing vast{
        .source = "vast.svg",
        .markup = R"svg(<pattern id="q" width="10000000" height="1000" patternUnits="userSpaceOnUse">
                                         <rect width="9" height="1"/></pattern>
                                       <rect width="100" height="100" fill="url(#q)"/>)svg",
        .ink = Rect{0, 0, 100, 100}};
    std::vector<std::string> told;
    const Bitmap left = rasteriseAnyway(vast, "", {}, {0, 0, 100, 100},
                                        [&](const std::string& line) { told.push_back(line); });
    EXPECT_EQ(left.width(), 100);
    EXPECT_FALSE(paintedAnywhere(left));
    ASSERT_EQ(told.size(), 2U);
    EXPECT_EQ(told[1], "cannot draw vast.svg at any size, so it is left out");
}

TEST(Workers, DoEveryPartOnceTogetherAndPassOnAnError) {
    Workers workers;
    std::vector<std::atomic<int>> done(50);
    workers.together(done.size(), [&](std::size_t part) { ++done[part]; });
    for (const auto& times : done) EXPECT_EQ(times, 1);

    EXPECT_THROW(workers.together(8,
                                  [](std::size_t part) {
                                      if (part == 5) throw std::runtime_error("no paint");
                                  }),
                 std::runtime_error);
}

}  // namespace
}  // namespace plumwick

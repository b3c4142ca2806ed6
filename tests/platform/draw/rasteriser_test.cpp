#include "platform/draw/rasteriser.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace plumwick

/*
 * Rasterises a line of text plainly and under several effects, then again with only its width
 * scaled, and checks that the painted box scales along. The plain rendering of each effect is the
 * reference for its stretched ones, so no font measurements are needed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/draw/rasteriser.h"

namespace plumwick {
namespace {

/// The box around the pixels that are at all solid.
Rect paintedPart(const Bitmap& bitmap) {
    Rect painted;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const Rect pixel{1.0 * x, 1.0 * y, 1, 1};
            // Byte 3 of a pixel is its alpha. Faint edge pixels are skipped, since they would move
            // the box by amounts that depend on the smoothing.
            if (bitmap.pixels()[y * bitmap.stride() + x * 4 + 3] < 40) continue;
            // The first pixel replaces the empty box, so the box's starting position has no
            // influence.
            painted = painted.empty() ? pixel : painted.united(pixel);
        }
    }
    return painted;
}

TEST(StretchedText, StaysInPlaceOnAScreenOfAnyShape) {
    const auto effects = std::make_shared<const std::string>(
        R"(<clipPath id="c"><rect width="300" height="100"/></clipPath>)"
        R"(<mask id="m"><rect width="300" height="100" fill="white"/></mask>)"
        R"(<filter id="f"><feOffset dx="3"/></filter>)");
    for (const std::string effect :
         {"", "opacity='.8'", "clip-path='url(#c)'", "mask='url(#m)'", "filter='url(#f)'"}) {
        const Drawing sign{"sign",
                           "<g " + effect +
                               R"(><text x="200" y="60" font-family="Inter" font-size="40" )"
                               R"(text-anchor="middle">Harbour Office</text></g>)",
                           {effects}};
        const Rect sheet{0, 0, 400, 100};
        const Rect even = paintedPart(rasterise(sign, "", {}, sheet));
        // With nothing painted, the comparisons below would say nothing.
        ASSERT_FALSE(even.empty()) << effect;
        for (const Matrix& stretch : {Matrix::scaling(0.75, 1), Matrix::scaling(1.5, 1)}) {
            // The sheet is stretched too, to 300 or 600 wide, so the text keeps its relative place
            // on it: an edge at 100 belongs at 75 or 150.
            const Rect painted = paintedPart(rasterise(sign, "", stretch, stretch.map(sheet)));
            EXPECT_NEAR(painted.x, stretch.map(even).x, 2) << effect;
            EXPECT_NEAR(painted.right(), stretch.map(even).right(), 2) << effect;
            EXPECT_NEAR(painted.bottom(), stretch.map(even).bottom(), 2) << effect;
        }
    }
}

}  // namespace
}  // namespace plumwick

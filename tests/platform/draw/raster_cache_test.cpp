#include "platform/draw/raster_cache.h"

#include <gtest/gtest.h>

namespace plumwick {
namespace {

// Noise hardly compresses, so a few dozen sizes of it overflow the budget.
Piece noise() {
    return {
        std::make_shared<const Drawing>(Drawing{
            .source = "noise.svg", .markup = R"svg(<filter id="f"><feTurbulence baseFrequency=".9"/></filter>
                                <rect width="300" height="300" filter="url(#f)"/>)svg"}),
        ""};
}

Placement at(const Piece& piece, double scale) { return {piece, Matrix::scaling(scale, scale), kStageArea}; }

TEST(RasterCache, DrawingAheadPushesOutWhatWasSeenLongAgoButNotWhatIsOnScreen) {
    RasterCache cache;
    const Piece shown = noise();
    const Piece seenBefore = noise();
    cache.make(at(seenBefore, 1));
    cache.newFrame();
    cache.find(at(seenBefore, 1));
    cache.make(at(shown, 1));
    for (int frame = 0; frame < 2; ++frame) {  // the frames on screen now show only this
        cache.newFrame();
        cache.find(at(shown, 1));
    }

    const Piece ahead = noise();
    for (int step = 1; step <= 40; ++step) cache.make(at(ahead, 1 + step * 0.03));
    EXPECT_LE(cache.bytes(), cache.budget());
    EXPECT_TRUE(cache.find(at(shown, 1)).exact);
    EXPECT_FALSE(cache.find(at(seenBefore, 1)).exact);
}

}  // namespace
}  // namespace plumwick

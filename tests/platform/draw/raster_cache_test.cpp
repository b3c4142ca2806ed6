#include "platform/draw/raster_cache.h"

#include <gtest/gtest.h>

#include <future>
#include <latch>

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

Piece square() {
    return {std::make_shared<const Drawing>(Drawing{
                .source = "square.svg", .markup = R"svg(<rect width="300" height="300" fill="#c33"/>)svg"}),
            ""};
}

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

// At this scale a square fills a little more than a screen, so two frames drawing one each hold more than
// may be drawn at once; a guess drawn on one thread would hold only a band of its square.
TEST(RasterCache, AGuessWaitsWhileScreensAreDrawnAndGivesWayToAFrame) {
    using namespace std::chrono_literals;
    constexpr double kScreenful = 3.41;
    RasterCache cache;
    std::latch begun(2);
    std::promise<void> allowed;
    const std::shared_future<void> go = allowed.get_future().share();
    const Spread heldUp = [&](std::size_t count, const std::function<void(std::size_t)>& part) {
        begun.count_down();
        go.wait();
        serially(count, part);
    };
    const auto frameDrawing = [&](const Piece& piece) {
        return std::async(std::launch::async,
                          [&cache, &heldUp, piece] { return cache.make(at(piece, kScreenful), heldUp); });
    };
    auto frame = frameDrawing(square());
    auto otherFrame = frameDrawing(square());
    begun.wait();

    const Piece givenUp = square();
    const Piece waitedFor = square();
    const auto guess = [&](const Piece& piece) {
        return std::async(std::launch::async, [&cache, piece] {
            return cache.make(at(piece, kScreenful), serially, RasterCache::Haste::Ahead);
        });
    };
    auto giving = guess(givenUp);
    auto waiting = guess(waitedFor);
    EXPECT_EQ(giving.wait_for(300ms), std::future_status::timeout) << "a guess waits while a frame draws";

    const RasterCache::RasterPtr wanted = cache.make(at(givenUp, kScreenful));
    EXPECT_TRUE(wanted) << "a frame takes over the piece that a guess waits to draw";
    EXPECT_EQ(giving.get(), nullptr);
    EXPECT_EQ(waiting.wait_for(100ms), std::future_status::timeout);

    allowed.set_value();
    EXPECT_TRUE(frame.get());
    EXPECT_TRUE(otherFrame.get());
    EXPECT_TRUE(waiting.get()) << "once the frames are drawn, the guess is too";
    EXPECT_TRUE(cache.find(at(givenUp, kScreenful)).exact);
}

// Dots enough that each band of a large picture takes a while to draw.
Piece dots() {
    std::string markup;
    for (int dot = 0; dot < 3000; ++dot) {
        markup += "<circle cx=\"" + std::to_string(dot * 37 % 300) + "\" cy=\"" +
                  std::to_string(dot * 53 % 300) + "\" r=\"4\" fill=\"#36c\" fill-opacity=\".5\"/>";
    }
    return {std::make_shared<const Drawing>(Drawing{.source = "dots.svg", .markup = markup}), ""};
}

// A guess draws its bands one after another on its own thread. A frame that comes for the piece meanwhile
// has the bands left shared out, rather than waiting for that one thread to draw them all.
TEST(RasterCache, AFrameThatWantsAGuessBeingDrawnHasItsBandsSharedOut) {
    const Rect screen{0, 0, 3840, 2160};
    const Placement placement{dots(), Matrix::scaling(7, 7), screen};
    RasterCache cache;
    cache.fitTo(screen);
    std::atomic<std::size_t> shared = 0;
    const Spread frames = [&](std::size_t count, const std::function<void(std::size_t)>& part) {
        shared += count;
        serially(count, part);
    };
    auto guess = std::async(std::launch::async,
                            [&] { return cache.make(placement, frames, RasterCache::Haste::Ahead); });
    while (!cache.find(placement).busy) std::this_thread::yield();

    const RasterCache::RasterPtr wanted = cache.make(placement, frames);
    EXPECT_GT(shared, 0U) << "the frame's spread drew what was left";
    EXPECT_EQ(guess.get(), wanted) << "one picture, begun by the guess";

    shared = 0;
    const Placement later{placement.piece, Matrix::scaling(6.5, 6.5), screen};
    EXPECT_TRUE(cache.make(later, frames, RasterCache::Haste::Ahead));
    EXPECT_EQ(shared, 0U) << "a guess that no frame waits for is drawn on its own thread";
}

// Every band lays out all of a piece's texts, so a lettered close-up drawn a band at a time on one thread
// was the slowest tap of all. A frame shares its bands out as it does any other piece's.
TEST(RasterCache, LetteringThatAFrameWaitsForIsSharedOut) {
    const Rect screen{0, 0, 3840, 2160};
    Piece lettered = dots();
    auto drawing = std::make_shared<Drawing>(*lettered.first);
    drawing->markup += R"svg(<text x="20" y="150" font-size="40">Plumwick</text>)svg";
    lettered.first = drawing;
    RasterCache cache;
    cache.fitTo(screen);
    std::size_t shared = 0;
    const Spread frames = [&](std::size_t count, const std::function<void(std::size_t)>& part) {
        shared += count;
        serially(count, part);
    };
    const RasterCache::RasterPtr raster = cache.make({lettered, Matrix::scaling(7, 7), screen}, frames);
    ASSERT_TRUE(raster);
    EXPECT_GT(shared, 1U);
    EXPECT_GT(raster->region().height, 1000);
}

}  // namespace
}  // namespace plumwick

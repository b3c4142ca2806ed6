#include "platform/draw/renderer.h"

#include <algorithm>
#include <atomic>

#include "platform/draw/forecast.h"
#include "platform/draw/rasteriser.h"

namespace plumwick {
namespace {

using Urgency = Workers::Urgency;
using Haste = RasterCache::Haste;

/// A bitmap that is stretched or shrunk by more than this looks soft, or shimmers.
constexpr double kTolerableStrain = 2;
/// A piece of fewer pixels is drawn within the frame.
constexpr double kLargePiece = 100'000;

/// Guesses stop short of the room that the cache has beside what is on screen, or the last of them
/// would push out the first.
class Allowance {
public:
    explicit Allowance(std::size_t bytes) : left_(static_cast<std::ptrdiff_t>(bytes)) {}

    bool spent() const { return left_ <= 0; }
    /// What several views share is charged once.
    void charge(const RasterCache::RasterPtr& raster) {
        const std::lock_guard lock(mutex_);
        if (raster && charged_.insert(raster.get()).second)
            left_ -= static_cast<std::ptrdiff_t>(raster->bytes());
    }

private:
    std::mutex mutex_;
    std::set<const Raster*> charged_;
    std::atomic<std::ptrdiff_t> left_;
};

Rect screenOf(const Bitmap& target) {
    return {0, 0, static_cast<double>(target.width()), static_cast<double>(target.height())};
}

// Without a flight, a large piece may be turned by a finger, or have landed before its picture was ready.
bool mayStandIn(const Raster& raster, const DrawnScene& piece) {
    return piece.flying ||
           (areaOf(raster.region()) > kLargePiece && raster.strain(piece.placement) <= kTolerableStrain);
}

}  // namespace

void Renderer::fitTo(const Bitmap& target) {
    cache_.fitTo(screenOf(target));
    workers_.atLeast(Workers::forDrawing(areaOf(screenOf(target))));
}

void Renderer::draw(const Stage& stage, const Bitmap& target) {
    fitTo(target);
    finish(sceneOf(stage, screenOf(target), Moment::Now), {}, target, serially, serially);
}

bool Renderer::drawLive(const Stage& stage, const Bitmap& target) {
    fitTo(target);
    cache_.newFrame();
    const DrawnScene scene = sceneOf(stage, screenOf(target), Moment::Now);
    Compositor::Rasters standIns;
    std::deque<Workers::Job> jobs;
    if (const DrawnScene arrival = sceneOf(stage, screenOf(target), Moment::Arrival); arrival != scene) {
        for (const DrawnScene* piece : arrival.pieces()) {
            const RasterCache::Match match = cache_.find(piece->placement);
            if (!match.exact && !match.busy) jobs.push_back(jobFor(piece->placement));
        }
    }
    for (const DrawnScene* piece : scene.pieces()) {
        const RasterCache::Match match = cache_.find(piece->placement);
        if (match.exact) continue;
        if (match.raster && mayStandIn(*match.raster, *piece)) {
            standIns[piece] = match;
            const bool willDo = piece->flying && match.raster->strain(piece->placement) <= kTolerableStrain;
            if (!willDo && !match.busy) jobs.push_back(jobFor(piece->placement));
        } else if (!match.busy) {
            // This frame waits for it. The workers begin with the frontmost piece, this thread at the back.
            jobs.push_front(jobFor(piece->placement));
        }
    }
    workers_.replace(Urgency::ThisFrame, std::move(jobs));
    finish(scene, standIns, target, spread_, painting_);
    return standIns.empty();
}

// Makes the exact raster of every piece that has no stand-in, and paints.
void Renderer::finish(const DrawnScene& scene, Compositor::Rasters rasters, const Bitmap& target,
                      const Spread& drawing, const Spread& painting) {
    for (const DrawnScene* piece : scene.pieces()) {
        if (rasters.contains(piece)) continue;
        if (auto raster = cache_.make(piece->placement, drawing)) rasters[piece] = {std::move(raster), true};
    }
    compositor_.paint(scene, rasters, target, painting);
}

Workers::Job Renderer::jobFor(const Placement& placement) {
    return [this, placement] { cache_.make(placement, spread_); };
}

void Renderer::drawAhead(const Stage& stage, const Bitmap& target) {
    const Rect screen = screenOf(target);
    const DrawnScene scene = sceneOf(stage, screen, Moment::Now);
    Outlook outlook{stage.expected()};
    bool flight = false;
    for (const DrawnScene* piece : scene.pieces()) {
        flight = flight || piece->flying;
        if (piece->flying) continue;
        outlook.shown.emplace_back(piece->placement.piece.first.get(), piece->placement.linear());
    }
    if (outlook == outlook_) return;
    outlook_ = std::move(outlook);
    limitFonts(workers_.threads());

    const std::size_t room = cache_.budget() * 7 / 8;  // what is left once the cache has tidied itself
    const auto allowance = std::make_shared<Allowance>(room);
    for (const RasterCache::RasterPtr& raster : cache_.rastersOnScreen()) allowance->charge(raster);
    const auto guess = [this, allowance](Urgency urgency, const std::vector<Placement>& placements) {
        for (const Placement& placement : placements) {
            workers_.add(urgency, [this, allowance, placement] {
                if (!allowance->spent()) allowance->charge(cache_.make(placement, spread_, Haste::Ahead));
            });
        }
    };
    workers_.replace(Urgency::NextTap, {});
    workers_.replace(Urgency::Later, {});
    workers_.add(Urgency::NextTap, [this] { cache_.forgetOrphans(); });
    const auto live = std::make_shared<const LiveFrames>(liveFramesOf(stage.root()));
    for (const Expected& expected : stage.expected()) {
        workers_.add(Urgency::NextTap, [guess, &art = stage.art(), expected, screen, live] {
            const Forecast forecast = forecastOf(art, expected, screen, *live);
            guess(Urgency::NextTap, forecast.first);
            guess(Urgency::Later, forecast.later);
        });
    }
    // A scale that is only passing is not worth drawing for.
    if (!flight) guess(Urgency::NextTap, unseenPieces(stage, screen));
}

}  // namespace plumwick

#include "platform/draw/raster_cache.h"

#include <algorithm>

#include "platform/draw/rasteriser.h"
#include "platform/draw/workers.h"

namespace plumwick {
namespace {

/// Each pixel of a screen up to 1920 x 1080 gives the cache this many bytes, and each pixel beyond that
/// only this many: a larger screen's pictures are larger, but a player's machine has no more memory.
constexpr double kBudgetPerScreenPixel = 25;
constexpr double kFullHd = 1920.0 * 1080;
constexpr double kBudgetPerLargerPixel = 3;
/// Up to this many screens a piece is kept whole, so that it can slide in and out of sight.
constexpr double kLargestWholePiece = 1.1;
/// Cairo makes no bitmap with a longer side, however thin.
constexpr double kLongestSide = 32767;
/// Counted for each piece, so that a clock's ever new texts are forgotten too.
constexpr std::size_t kBytesOfAnEntry = 512;
/// Guesses wait while this many screens' worth of bitmaps are held by those drawing. A guess holds a band of
/// its piece at a time, a frame's drawing all of it; several at once made the game's peak.
constexpr double kScreensDrawnAhead = 1;

std::size_t budgetFor(double screenPixels) {
    const double ordinary = std::min(screenPixels, kFullHd);
    return static_cast<std::size_t>(ordinary * kBudgetPerScreenPixel +
                                    (screenPixels - ordinary) * kBudgetPerLargerPixel);
}

}  // namespace

void RasterCache::fitTo(const Rect& screen) {
    const Lock lock(mutex_);
    screenPixels_ = std::max(areaOf(screen), areaOf(kStageArea));
}

std::size_t RasterCache::bytes() const {
    const Lock lock(mutex_);
    return bytes_;
}

std::size_t RasterCache::budget() const {
    const Lock lock(mutex_);
    return budgetFor(screenPixels_);
}

std::vector<RasterCache::RasterPtr> RasterCache::rastersOnScreen() const {
    const Lock lock(mutex_);
    std::vector<RasterPtr> shown;
    for (const auto& [piece, entry] : entries_) {
        for (const Slot& slot : entry.slots) {
            if (onScreen(slot.shown)) shown.push_back(slot.raster);
        }
    }
    return shown;
}

void RasterCache::newFrame() {
    const Lock lock(mutex_);
    ++frame_;
}

RasterCache::Match RasterCache::find(const Placement& placement) {
    const Lock lock(mutex_);
    Match found = match(placement, frame_);
    found.busy = busy_.contains(placement.piece);
    return found;
}

RasterCache::Match RasterCache::match(const Placement& placement, std::uint64_t frame) {
    const auto known = entries_.find(placement.piece);
    if (known == entries_.end()) return {};
    Entry& entry = known->second;
    entry.used = ++clock_;
    const auto stamp = [&](std::uint64_t& shown) {
        if (frame != 0) shown = frame;
    };
    stamp(entry.shown);
    if (placement.wanted(entry.ink).empty()) return {.exact = true};

    Slot* best = nullptr;
    for (Slot& slot : entry.slots) {
        if (slot.raster->fits(placement, entry.ink)) {
            slot.used = clock_;
            stamp(slot.shown);
            return {slot.raster, true};
        }
        const bool nearer = !best || slot.raster->strain(placement) < best->raster->strain(placement);
        if (nearer && slot.raster->covers(placement, entry.ink)) best = &slot;
    }
    if (!best) return {};
    best->used = clock_;
    stamp(best->shown);
    return {best->raster};
}

RasterCache::RasterPtr RasterCache::make(const Placement& placement, const Spread& spread, Haste haste) {
    Lock lock(mutex_);
    for (;; finished_.wait(lock)) {
        if (const Match found = match(placement); found.exact) return found.raster;
        if (haste == Haste::Now && waiting_.erase(placement.piece)) {  // the guess's turn is ours now
            finished_.notify_all();
            break;
        }
        if (busy_.insert(placement.piece).second) break;
        if (haste == Haste::Now) hurried_.insert(placement.piece);
    }
    const auto release = [&] {
        if (!lock) lock.lock();
        busy_.erase(placement.piece);
        hurried_.erase(placement.piece);
        finished_.notify_all();
    };
    try {
        const std::optional<RasterPtr> raster = draw(placement, lock, spread, haste);
        if (!raster) return nullptr;  // the frame that took the piece over releases it
        release();
        trim(raster->get());
        return *raster;
    } catch (...) {
        release();
        throw;
    }
}

bool RasterCache::hurried(const Piece& piece) const {
    const Lock lock(mutex_);
    return hurried_.contains(piece);
}

bool RasterCache::roomToDraw(double pixels) const {
    return drawing_ == 0 || drawing_ + pixels <= kScreensDrawnAhead * screenPixels_;
}

// The slow steps run without the lock. The entry is safe meanwhile, because `trim` spares busy pieces.
std::optional<RasterCache::RasterPtr> RasterCache::draw(const Placement& placement, Lock& lock,
                                                        const Spread& spread, Haste haste) {
    const Piece& piece = placement.piece;
    if (!entries_.contains(piece)) {
        lock.unlock();
        Rect ink;
        try {
            ink = inkBounds(*piece.first, piece.second);
        } catch (const StageError& error) {
            tell(*piece.first, std::string(error.what()) + ", so it is left out");
        }
        lock.lock();
        entries_[piece] = {.ink = ink, .used = ++clock_};
        bytes_ += kBytesOfAnEntry;
    }
    Entry& entry = entries_[piece];
    if (placement.wanted(entry.ink).empty()) return RasterPtr{};

    const Rect region = regionFor(placement, entry);
    // Shared out, the bands are drawn by the caller and the workers at once, and this counts them all, as
    // each thread holds one; one thread alone holds a band at a time. Lettering is shared out too: every
    // band lays out all of a piece's texts, and level 2's ditty box, a close-up of a lettered room, took
    // half a second on one thread at 3840 x 2160.
    const bool together = haste == Haste::Now && !alone(spread);
    const int bandRows = bandRowsFor(*piece.first, placement.linear(), region);
    const double pixels = together ? areaOf(region) : region.width * std::min(region.height, bandRows + 2.0);
    if (haste == Haste::Ahead) {
        waiting_.insert(piece);
        finished_.notify_all();  // a frame may be waiting for the piece, and may now take it over
        finished_.wait(lock, [&] { return !waiting_.contains(piece) || roomToDraw(pixels); });
        if (!waiting_.erase(piece)) return std::nullopt;
    }
    drawing_ += pixels;
    lock.unlock();
    // A guess draws its bands in turn, and between them lends a hand with what a frame shares out. Once a
    // frame waits for its very piece, the bands left are shared out as the frame's own would be.
    const Spread inTurn = [&](std::size_t count, const std::function<void(std::size_t)>& part) {
        std::size_t next = 0;
        for (; next < count && !hurried(piece); ++next) {
            Workers::pitchIn();
            part(next);
        }
        if (next < count) spread(count - next, [&](std::size_t index) { part(next + index); });
    };
    RasterPtr raster;
    try {
        raster = std::make_shared<const Raster>(piece, placement.linear(), region, bandRows,
                                                haste == Haste::Ahead ? inTurn
                                                : together            ? spread
                                                                      : serially,
                                                [&](const std::string& line) { tell(*piece.first, line); });
    } catch (...) {
        lock.lock();
        drawing_ -= pixels;
        throw;
    }
    lock.lock();
    drawing_ -= pixels;
    entry.used = ++clock_;
    entry.slots.push_back({raster, clock_});
    bytes_ += raster->bytes();
    return raster;
}

Rect RasterCache::regionFor(const Placement& placement, const Entry& entry) const {
    const Rect whole = wholePixels(placement.linear().map(entry.ink));
    const bool fits = std::max(whole.width, whole.height) <= kLongestSide;
    if (fits && areaOf(whole) <= kLargestWholePiece * screenPixels_) return whole;

    // A large piece that is wanted again right beside its last part is sliding, and will slide further.
    const Rect wanted = placement.wanted(entry.ink);
    const bool sliding = std::ranges::any_of(entry.slots, [&](const Slot& slot) {
        return sameScaleAndTurn(slot.raster->linear(), placement.toPixels) &&
               areaOf(slot.raster->region().intersected(wanted)) > areaOf(wanted) * 0.8;
    });
    return sliding ? wholePixels(wanted.grown(wanted.width / 4)).intersected(whole) : wanted;
}

void RasterCache::forgetOrphans() {
    std::vector<std::map<Piece, Entry>::node_type> orphans;  // freed after the lock
    const Lock lock(mutex_);
    for (auto next = entries_.begin(); next != entries_.end();) {
        const auto known = next++;
        if (known->first.first.use_count() > 1) continue;
        bytes_ -= kBytesOfAnEntry;
        for (const Slot& slot : known->second.slots) bytes_ -= slot.raster->bytes();
        orphans.push_back(entries_.extract(known));
    }
}

// The frame before is on screen too, for the moment between a new frame's start and its finding its
// pieces.
bool RasterCache::onScreen(std::uint64_t shown) const { return shown != 0 && shown + 1 >= frame_; }

// Frees a sixteenth more than it must, so that it is seldom needed. Drawing ahead must not push out what
// is on screen, or the next frame would wait for it; nor may the raster just made go before it is used,
// or a frame that waits for it would never find it.
void RasterCache::trim(const Raster* made) {
    const std::size_t budget = budgetFor(screenPixels_);
    if (bytes_ <= budget) return;
    std::map<std::uint64_t, std::size_t> bytesByAge;
    const auto kept = [&](const Slot& slot) { return onScreen(slot.shown) || slot.raster.get() == made; };
    const auto spared = [&](const Piece& piece, const Entry& entry) {
        return busy_.contains(piece) || onScreen(entry.shown) || std::ranges::any_of(entry.slots, kept);
    };
    for (const auto& [piece, entry] : entries_) {
        if (busy_.contains(piece)) continue;
        if (!spared(piece, entry)) bytesByAge[entry.used] += kBytesOfAnEntry;
        for (const Slot& slot : entry.slots) {
            if (!kept(slot)) bytesByAge[slot.used] += slot.raster->bytes();
        }
    }
    std::uint64_t stale = 0;
    for (const auto& [used, bytes] : bytesByAge) {
        if (bytes_ <= budget - budget / 16) break;
        bytes_ -= bytes;
        stale = used;
    }
    for (auto& [piece, entry] : entries_) {
        if (!busy_.contains(piece)) {
            std::erase_if(entry.slots, [&](const Slot& slot) { return slot.used <= stale && !kept(slot); });
        }
    }
    std::erase_if(entries_, [&](const auto& item) {
        return item.second.used <= stale && !spared(item.first, item.second);
    });
}

// A piece that cannot be drawn would be tried again in every frame that shows it.
void RasterCache::tell(const Drawing& drawing, const std::string& line) {
    const std::lock_guard lock(toldMutex_);
    if (log_ && told_.insert(drawing.source).second) log_(line);
}

}  // namespace plumwick

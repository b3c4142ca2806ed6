/*
 * Walks symbols or live clips down to their drawings and lists each drawing with its matrix and
 * visible rectangle. One walk starts from a symbol's definition, the other from the clips on stage
 * in their present state. Both reach the same layer step, which files a drawing under `first` or
 * `later` or descends into a nested symbol.
 */
#include "platform/draw/forecast.h"

#include <utility>

#include "platform/draw/scene.h"

namespace plumwick {
namespace {

/// Motions inside motions multiply the places where a piece may come to rest.
constexpr int kMostLayers = 4000;

class Forecaster {
public:
    Forecaster() = default;
    explicit Forecaster(const LiveFrames& live) : live_(&live) {}

    Forecast take() { return std::move(forecast_); }

    void addSymbol(const Symbol& symbol, const Matrix& toPixels, Rect visible, bool shown, int frame = 1) {
        visible = throughWindow(visible, symbol, toPixels);
        if (visible.empty() || !toPixels.inverse()) return;
        // Stillness is inherited by all that lies below a still symbol; the old value comes back
        // for its siblings.
        const bool wasStill = std::exchange(still_, still_ || symbol.still);
        for (const Layer& layer : symbol.layers) {
            const bool atFirst = layer.visible && layer.frames.contains(frame);
            // `shown` survives only if every layer on the way down is there at first. Layers of
            // other frames go to `later`, but are skipped where nothing changes.
            if (atFirst || !still_) addLayer(symbol, frame, layer, toPixels, visible, shown && atFirst);
        }
        still_ = wasStill;
    }

    void addUnseen(const Clip& clip, const Matrix& parentToPixels, Rect visible) {
        const Matrix toPixels = parentToPixels * clip.toParent();
        // A hidden clip has its symbol walked from frame 1, not from the frame the clip stands at.
        if (!clip.visible() || clip.alpha() <= 0) return addSymbol(clip.symbol(), toPixels, visible, false);
        visible = throughWindow(visible, clip.symbol(), toPixels);
        if (visible.empty() || !toPixels.inverse() || clip.symbol().still) return;
        for (const Layer& layer : clip.symbol().layers) {
            if (!layer.frames.contains(clip.frame()) || !layer.motion.keys.empty())
                addLayer(clip.symbol(), clip.frame(), layer, toPixels, visible, false);
        }
        for (const Clip::Content& content : clip.contents()) {
            if (content.clip) addUnseen(*content.clip, toPixels, visible);
        }
    }

private:
    void addLayer(const Symbol& owner, int ownerFrame, const Layer& layer, const Matrix& toPixels,
                  const Rect& visible, bool shown) {
        // A moving layer's symbol is walked at two places, so twelve nested in one another could
        // take 1 + 2 + ... + 2048 = 4095 visits. Past the limit the forecast is merely cut short.
        if (++layers_ > kMostLayers) return;
        if (layer.drawing) {
            const Piece piece{layer.drawing, owner.text.value_or("")};
            (shown ? forecast_.first : forecast_.later).push_back({piece, toPixels, visible});
            return;
        }
        const auto on = [&](int frame) {
            return toPixels * (layer.pose.matrix() * layer.motion.at(frame).matrix());
        };
        const int frame = frameOf(layer);
        addSymbol(*layer.symbol, on(ownerFrame), visible, shown, frame);
        // Only the place at the last frame is added, not those between.
        if (!still_ && on(owner.frames) != on(ownerFrame))
            addSymbol(*layer.symbol, on(owner.frames), visible, false, frame);
    }

    // A live frame beyond the symbol's last, say 7 of 5, gives 1.
    int frameOf(const Layer& layer) const {
        if (!live_) return 1;
        const auto live = live_->find(layer.name);
        return live != live_->end() && live->second <= layer.symbol->frames ? live->second : 1;
    }

    const LiveFrames* live_ = nullptr;
    Forecast forecast_;
    int layers_ = 0;
    bool still_ = false;  // inside a clip that never changes
};

void addLiveFrames(const Clip& clip, LiveFrames& live) {
    // Of clips that share a name the first met is kept, a parent before its children.
    if (!clip.name().empty() && clip.symbol().frames > 1) live.emplace(clip.name(), clip.frame());
    for (const Clip::Content& content : clip.contents()) {
        if (content.clip) addLiveFrames(*content.clip, live);
    }
}

}  // namespace

LiveFrames liveFramesOf(const Clip& root) {
    LiveFrames live;
    addLiveFrames(root, live);
    return live;
}

Forecast forecastOf(ArtSource& art, const Expected& expected, const Rect& screen, const LiveFrames& live) {
    const Matrix toPixels = stageToPixels(screen);
    Forecaster forecaster(live);
    forecaster.addSymbol(*art.symbol(expected.art), toPixels * expected.toStage,
                         throughWindow(screen, {.window = expected.window}, toPixels), true);
    return forecaster.take();
}

std::vector<Placement> unseenPieces(const Stage& stage, const Rect& screen) {
    Forecaster forecaster;
    forecaster.addUnseen(stage.root(), stageToPixels(screen), screen);
    return forecaster.take().later;
}

}  // namespace plumwick

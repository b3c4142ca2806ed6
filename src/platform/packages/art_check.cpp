/*
 * Walks a tree of symbols depth first, carrying down the matrix to the stage and the greatest
 * enlargement so far. At each drawing it first checks the weight, which is cheap, and only then
 * rasterises. One count of layers and one deadline cover the whole walk.
 */
#include "platform/packages/art_check.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/draw/rasteriser.h"
#include "platform/packages/drawing_weight.h"
#include "platform/packages/limits.h"

namespace plumwick {
namespace {

double mostEnlargementBy(const Layer& layer) {
    // Starts at 1, so keys that only shrink do not lower the bound: keys of 0.5 and 3 under a
    // layer pose of 2 give 6, and a lone key of 0.5 gives 2.
    double most = 1;
    for (const auto& [frame, pose] : layer.motion.keys) most = std::max(most, enlargementOf(pose.matrix()));
    return most * enlargementOf(layer.pose.matrix());
}

class Inspection {
public:
    explicit Inspection(const std::stop_token& stop) : stop_(stop) {}

    void visit(const Symbol& symbol, const Matrix& toStage, double enlargement, int depth) {
        // A symbol's layers count again at each place it is used.
        layers_ += symbol.layers.size();
        if (layers_ > limits::kLayers) throw PackageError("the art has too many clips and drawings");
        if (depth > limits::kClipNesting) throw PackageError("the clips are nested too deeply");
        for (const Layer& layer : symbol.layers) {
            if (layer.symbol)
                visit(*layer.symbol, toStage * layer.pose.matrix(), enlargement * mostEnlargementBy(layer),
                      depth + 1);
            if (!layer.drawing) continue;
            // Weighed at every placement, since the enlargement may differ.
            checkWeight(*layer.drawing, enlargement);
            tryOut(*layer.drawing, symbol.text.value_or(""), toStage);
            if (threadTime() > deadline_) throw PackageError("the art takes too long to draw");
            if (stop_.stop_requested()) throw PackageError("the package is no longer wanted");
        }
    }

private:
    void tryOut(const Drawing& drawing, const std::string& text, const Matrix& toStage) {
        if (!seen_.insert(&drawing).second) return;
        if (text.size() > limits::kTextBytes) throw PackageError(drawing.source + ": a text is too long");

        // Clipping to the stage bounds the pixels drawn, however large the matrix makes the art.
        const Rect shown = toStage.map(inkBounds(drawing, text)).intersected(kStageArea);
        if (shown.width >= 1 && shown.height >= 1) rasterise(drawing, text, toStage, shown);
    }

    const std::stop_token& stop_;
    std::chrono::microseconds deadline_ = threadTime() + limits::kDrawingTime;
    std::size_t layers_ = 0;
    std::set<const Drawing*> seen_;
};

}  // namespace

void checkArt(const Symbol& art, const std::stop_token& stop) { Inspection(stop).visit(art, {}, 1, 0); }

}  // namespace plumwick

#pragma once

#include <vector>

#include "platform/draw/placement.h"
#include "stage/stage.h"

namespace plumwick {

/// The picture as a plain value: a piece, or a group that fades, glows or erases as one.
struct DrawnScene {
    Placement placement;  ///< a group has no piece
    bool flying = false;  ///< its scale or turn is on the way to another
    std::vector<DrawnScene> parts;
    double opacity = 1;
    std::optional<Glow> glow;
    bool erases = false;

    bool isPiece() const { return placement.piece.first != nullptr; }
    /// Every piece inside, back to front.
    std::vector<const DrawnScene*> pieces() const;
    bool operator==(const DrawnScene&) const = default;
};

enum class Moment {
    Now,
    Arrival,  ///< once the running tweens are over, and each playing motion is at its next key frame
};

/// Stretches the stage over the screen.
Matrix stageToPixels(const Rect& screen);
DrawnScene sceneOf(const Stage& stage, const Rect& screen, Moment moment);

}  // namespace plumwick

// Finding clips as a player's finger would.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "stage/stage.h"

namespace plumwick::finger {

/// Whether the clip and all its ancestors are visible.
bool shown(const Clip& clip);

/// A point at which a tap goes to the clip, or else to a control inside it.
std::optional<Point> reach(const Clip& clip);

/// Every control that a tap can reach now, back to front.
std::vector<Clip*> controls(const Stage& stage);

/// The clip so named, with any of its ancestors before it ("lockbox.g3"). Of several, one that a tap can
/// reach, else the topmost visible, else the topmost. Null if there is none.
Clip* find(const Stage& stage, std::string_view name);

}  // namespace plumwick::finger

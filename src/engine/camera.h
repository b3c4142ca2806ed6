// The camera of a level that is one large picture, `baseImage`, which at home stands at (0, 0) unscaled.
#pragma once

#include "engine/script.h"

namespace plumwick {

/// A place that can be looked at closely. The origin of its hit area is the point that the camera centres.
struct Spot {
    double factor;
    Step onLook;
};

/// Wires `hit1`, `hit2` ... to zoom onto the spots, and the back button to return home.
Step camera(const std::vector<Spot>& spots);

/// The return home at the end of the level, with input held while it lasts.
Step pbackfunction1();

}  // namespace plumwick

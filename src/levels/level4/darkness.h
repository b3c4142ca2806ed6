// The power cut: `black_batch` is the darkness over every view, and `dragcir` the torch's beam.
#pragma once

#include "engine/script.h"

namespace plumwick::printshop {

constexpr int kTorch = 6;

void giveTorch(const Scene& scene);
/// From now on the beam follows the finger, and taps reach the room.
void lightTorch(const Scene& scene);
void endDarkness(const Scene& scene);

}  // namespace plumwick::printshop

#include "levels/level4/darkness.h"

#include "engine/level.h"

namespace plumwick::printshop {

void giveTorch(const Scene& scene) { scene.level.inventory().addstorage(kTorch); }

void lightTorch(const Scene& scene) {
    scene.level.inventory().icon(kTorch).setVisible(false);

    Clip& darkness = scene.clip("black_batch");
    darkness.setBlocker(false);
    darkness.gotoAndStop(2);  // stray light, so the whole room answers a tap that was made outside it

    Clip& beam = scene.clip("dragcir");
    beam.setVisible(true);
    beam.followPointer(true);
}

void endDarkness(const Scene& scene) {
    scene.clip("black_batch").setVisible(false);

    Clip& beam = scene.clip("dragcir");
    beam.setVisible(false);
    beam.followPointer(false);
}

}  // namespace plumwick::printshop

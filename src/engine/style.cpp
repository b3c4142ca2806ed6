/*
 * Builds the three styles that share pagingB and act on press: variantB sets the common part, and
 * fields it leaves out keep their defaults from style.h.
 */
#include "engine/style.h"

namespace plumwick {
namespace {

using namespace std::chrono_literals;

Style variantB(std::optional<Duration> startDelay, const PanelStyle& panels) {
    return {.startDelay = startDelay,
            .pickupEvent = Event::Press,
            .targetEvent = Event::Press,
            .paging = pagingB(),
            .panels = panels};
}

}  // namespace

Style twoRoomStyle() { return variantB(10ms, {.shown = {552, 335}, .parked = {552, 1700}}); }

Style oneViewStyle() { return variantB(0ms, {.shown = {524, 331}, .parked = {-1037, 331}}); }

Style cameraStyle() {
    // Panels enter from y -400, further out than their parking place at -317.
    Style style = variantB(
        std::nullopt,
        {.shown = {573, 317}, .parked = {573, -317}, .entersFrom = Point{573, -400}, .closeDelay = 200ms});
    style.backButton = "pback_btn";
    return style;
}

}  // namespace plumwick

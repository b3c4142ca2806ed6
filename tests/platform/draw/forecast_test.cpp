#include "platform/draw/forecast.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/inline_art.h"

namespace plumwick {
namespace {

const std::map<std::string, std::string> kArt{
    // The room and its close-up both show the cupboard's door, which a tap swings open.
    {"t/room",
     R"svg(<g data-name="door"><circle data-frame="1" r="50"/><circle data-frame="2" r="70"/></g>)svg"},
    {"t/closeup", R"svg(
        <g data-name="door" transform="scale(3)"><circle data-frame="1" r="50"/><circle data-frame="2" r="70"/></g>
        <g data-name="lamp"><rect data-frame="1" width="5" height="5"/><rect data-frame="2" width="9" height="9"/></g>)svg"},
};

bool anyHas(const std::vector<Placement>& placements, const std::string& text) {
    return std::ranges::any_of(placements, [&](const Placement& placement) {
        return placement.piece.first->markup.find(text) != std::string::npos;
    });
}

TEST(Forecast, AViewNotYetShownIsExpectedWithItsThingsAsTheRoomShowsThem) {
    ArtLibrary art{inlineArt(kArt)};
    Stage stage{art, 1};
    const Rect screen{0, 0, 1334, 750};
    stage.root().add(stage.make("t/room", "view")).child("door").gotoAndStop(2);

    const Forecast fresh = forecastOf(art, {"t/closeup"}, screen, {});
    EXPECT_TRUE(anyHas(fresh.first, "r=\"50\""));
    EXPECT_TRUE(anyHas(fresh.later, "r=\"70\""));

    // The door is open in the room, so its close-up will show it open. The lamp, which the room doesn't
    // show, is still expected as it first stands.
    const Forecast live = forecastOf(art, {"t/closeup"}, screen, liveFramesOf(stage.root()));
    EXPECT_TRUE(anyHas(live.first, "r=\"70\""));
    EXPECT_FALSE(anyHas(live.first, "r=\"50\""));
    EXPECT_TRUE(anyHas(live.first, "width=\"5\""));
    EXPECT_TRUE(anyHas(live.later, "width=\"9\""));
}

}  // namespace
}  // namespace plumwick

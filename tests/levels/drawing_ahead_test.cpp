#include <gtest/gtest.h>

#include "platform/art/art_library.h"
#include "platform/draw/renderer.h"
#include "playtest/driver.h"

namespace plumwick {
namespace {

// A forecast that is off by a mirror or a page still gives the right picture, only late.
TEST(DrawingAhead, TheCardsAndALevelsFirstRoomAreReadyBeforeTheirTap) {
    constexpr std::size_t kSmallThings = 150U << 10U;
    ArtLibrary art(folderReader(PLUMWICK_ART_DIR));
    Driver driver(art);
    const Bitmap screen(1334, 750);
    Renderer renderer;
    driver.run("wait 5000");

    for (const std::string button : {"play_btn", "nextlevel", "prevlevel", "levl1"}) {
        renderer.draw(driver.stage(), screen);
        renderer.drawAhead(driver.stage(), screen);
        renderer.waitUntilIdle();
        const std::size_t ahead = renderer.packedBytes();
        ASSERT_EQ(driver.run("tap " + button), "ok");
        driver.run("wait 1000");
        renderer.draw(driver.stage(), screen);
        EXPECT_LE(renderer.packedBytes() - ahead, button == "levl1" ? kSmallThings : 0) << button;
    }
}

}  // namespace
}  // namespace plumwick

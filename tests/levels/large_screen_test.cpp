#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/art/art_library.h"
#include "platform/draw/renderer.h"
#include "playtest/driver.h"

namespace plumwick {
namespace {

using testing::IsEmpty;

// The game's deepest lettering, on a large screen: level 2's printer keypad stands before its room seen
// twenty times nearer, and level 10's camera comes up to nineteen times nearer. The keypad once ended the
// game there, because lettering measured at the room's scale spoiled the face for all other text.
TEST(LargeScreen, TheDeepestViewsAreDrawnAsTheyAre) {
    std::vector<std::string> told;
    const auto tell = [&](const std::string& line) { told.push_back(line); };
    const Bitmap screen(3840, 2160);
    ArtLibrary art(folderReader(PLUMWICK_ART_DIR));
    {
        Stage stage(art, 1);
        Renderer renderer(tell);
        for (const std::string name : {"level2/bg1", "level2/zoom11"}) {
            Clip& view = stage.root().add(stage.make(name, "view"));
            renderer.draw(stage, screen);
            view.removeFromParent();
        }
    }
    Driver driver(art);
    Renderer renderer(tell);
    driver.run("level 10");
    for (const int spot : {4, 14, 11}) {
        ASSERT_EQ(driver.run("tap hit" + std::to_string(spot)), "ok") << spot;
        driver.run("wait 3000");
        renderer.draw(driver.stage(), screen);
        driver.run("tap pback_btn");
        driver.run("wait 3000");
    }
    EXPECT_THAT(told, IsEmpty());
}

}  // namespace
}  // namespace plumwick

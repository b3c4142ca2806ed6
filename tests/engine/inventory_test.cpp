/*
 * Touches an inventory bar on a real stage as a finger would: a hit test at the centre of a
 * control's box decides whether an arrow works and which items are in reach. The fixture fills the
 * bar with items numbered from 1, and the tests then add, select and remove items and compare what
 * can be reached or glows.
 */
#include "engine/inventory.h"

#include <gmock/gmock.h>

#include "stage/stage.h"
#include "support/inline_art.h"

namespace plumwick {
namespace {

using testing::ElementsAre;

std::string icons() {
    std::string art;
    for (int item = 1; item <= 21; ++item)
        art += numbered("<g data-touch='-50 -50 100 100' data-name='stobj", item) + "'/>";
    return art;
}

/// A bar that holds items 1 ... count.
struct Bar {
    Bar(const Paging& paging, int count) : inventory(stage.root(), {.paging = paging}, "icons", [](int) {}) {
        for (int item = 1; item <= count; ++item) inventory.addstorage(item);
    }

    void press(const char* arrow) { stage.press(stage.root().child(arrow).stageBox().centre()); }
    bool works(const char* arrow) const {
        const Clip& clip = stage.root().child(arrow);
        return stage.targetAt(clip.stageBox().centre()) == &clip;
    }
    /// The items that a finger can reach, from the top.
    std::vector<int> seen() const {
        std::vector<int> items;
        for (const int item : inventory.items()) {
            if (stage.targetAt(inventory.icon(item).stageBox().centre())) items.push_back(item);
        }
        return items;
    }

    // Built in declaration order: the stage takes the art, and the inventory is given
    // stage.root(), so moving one of these up would use an object before it exists.
    ArtLibrary art{inlineArt({{"icons", icons()}})};
    Stage stage{art, 1};
    Inventory inventory;
};

TEST(Inventory, TheNextArrowWorksOnceThereIsASecondPage) {
    for (const Paging& paging : {pagingA(), pagingByFours(), pagingB()}) {
        const int extra = paging.slotsPerPage + 1;
        Bar bar(paging, paging.slotsPerPage);
        EXPECT_FALSE(bar.works("next_inv"));
        bar.inventory.addstorage(extra);
        bar.press("next_inv");
        EXPECT_THAT(bar.seen(), ElementsAre(extra));
        EXPECT_FALSE(bar.works("next_inv"));

        // With n slots and n + 1 items, this removal leaves n, so the extra item slides into the
        // last slot of page one.
        bar.inventory.remove(2);  // the gap closes, and the page shown is empty
        EXPECT_THAT(bar.seen(), ElementsAre());
        bar.press("prev_inv");
        EXPECT_EQ(bar.seen().back(), extra);
        EXPECT_FALSE(bar.works("next_inv"));
        EXPECT_FALSE(bar.works("prev_inv"));
    }
}

TEST(Inventory, VariantBPagesAsFarAsSlot20) {
    Bar bar(pagingB(), 21);
    for (int presses = 0; presses < 5; ++presses) bar.press("next_inv");
    EXPECT_THAT(bar.seen(), ElementsAre(16, 17, 18, 19, 20));
    EXPECT_EQ(bar.stage.root().child("next_inv").alpha(), 0.58);
}

TEST(Inventory, TheGlowFollowsTheHeldItemAndGoesWithIt) {
    Bar bar(pagingA(), 3);
    const auto slotGlows = [&](const char* slot) { return bar.stage.root().child(slot).glow().has_value(); };
    bar.inventory.select(2);
    bar.inventory.select(3);
    bar.inventory.remove(1);
    // The second removal finds no item 1 and changes nothing. Item 3 has moved from slot 3 to slot
    // 2, and its glow with it.
    bar.inventory.remove(1);
    EXPECT_FALSE(bar.inventory.icon(2).glow());
    EXPECT_TRUE(slotGlows("pos2"));
    EXPECT_FALSE(slotGlows("pos3"));

    bar.inventory.remove(3);
    EXPECT_EQ(bar.inventory.held(), 0);
    EXPECT_FALSE(slotGlows("pos2"));
}

}  // namespace
}  // namespace plumwick

#include "platform/art/ink_book.h"

#include <gtest/gtest.h>

#include "platform/draw/rasteriser.h"
#include "support/inline_art.h"

namespace plumwick {
namespace {

bool covers(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() &&
           outer.bottom() >= inner.bottom();
}

std::vector<std::shared_ptr<const Drawing>> drawingsOf(ArtSource& art, const std::string& name) {
    return drawingsIn(*art.symbol(name));
}

// Two pictures that clip with the same shapes, but each shape on the other side.
const std::map<std::string, std::string> kClippedPair = {
    {"a/left", R"svg(<clipPath id="small"><rect width="10" height="10"/></clipPath>
                    <clipPath id="large"><rect width="500" height="500"/></clipPath>
                    <g clip-path="url(#small)"><rect width="900" height="900"/></g>
                    <g clip-path="url(#large)" transform="translate(1000 0)"><rect width="900" height="900"/></g>)svg"},
    {"a/right", R"svg(<clipPath id="small"><rect width="10" height="10"/></clipPath>
                     <clipPath id="large"><rect width="500" height="500"/></clipPath>
                     <g clip-path="url(#large)"><rect width="900" height="900"/></g>
                     <g clip-path="url(#small)" transform="translate(1000 0)"><rect width="900" height="900"/></g>)svg"},
};

// The ids that the art gives to clips and gradients follow the order in which the game first needs them, and
// the book is written in another order; a drawing must be known all the same, and never mistaken for another.
TEST(InkBook, KnowsADrawingWhateverOrderItsArtWasReadIn) {
    ArtLibrary leftFirst(inlineArt(kClippedPair));
    const auto left = drawingsOf(leftFirst, "a/left");
    const auto right = drawingsOf(leftFirst, "a/right");
    ArtLibrary rightFirst(inlineArt(kClippedPair));
    const auto rightAgain = drawingsOf(rightFirst, "a/right");
    const auto leftAgain = drawingsOf(rightFirst, "a/left");
    ASSERT_EQ(left.size(), 1);
    ASSERT_EQ(right.size(), 1);
    ASSERT_NE(left[0]->definitions, leftAgain[0]->definitions);  // the ids did come out differently

    EXPECT_EQ(InkBook::keyOf(*left[0]), InkBook::keyOf(*leftAgain[0]));
    EXPECT_EQ(InkBook::keyOf(*right[0]), InkBook::keyOf(*rightAgain[0]));
    EXPECT_NE(InkBook::keyOf(*left[0]), InkBook::keyOf(*right[0]));

    const Rect ink = measuredInk(*left[0], "");
    const InkBook book(InkBook::lineFor(*left[0], ink) + "\nnot a line\n0 1 2\n1 nan 0 1 1\n" +
                       InkBook::lineFor(*right[0], {5, 5, -1, 3}));
    EXPECT_EQ(book.find(*leftAgain[0]), ink);
    EXPECT_FALSE(book.find(*rightAgain[0]));
}

TEST(InkBook, GivesLetteringRoomAndLeavesTextFieldsOut) {
    ArtLibrary art(inlineArt({{"a/sign", R"svg(<text x="10" y="40" font-size="30">Ink</text>
                                              <text data-name="score" y="90">0</text>)svg"}}));
    const auto sign = drawingsOf(art, "a/sign");
    ASSERT_EQ(sign.size(), 2);
    const Drawing& lettering = sign[0]->textAt ? *sign[1] : *sign[0];
    const Drawing& field = sign[0]->textAt ? *sign[0] : *sign[1];
    const Rect ink = measuredInk(lettering, "");
    const InkBook book(InkBook::lineFor(lettering, ink) + "\n" + InkBook::lineFor(field, ink));
    const auto found = book.find(lettering);
    ASSERT_TRUE(found);
    EXPECT_TRUE(covers(*found, ink.grown(5)));
    EXPECT_FALSE(book.find(field));
}

// Changed art needs `inkbook` run again, or the game measures it while it is played.
TEST(InkBook, OfTheGameIsUpToDate) {
    ArtLibrary art(folderReader(PLUMWICK_SOURCE_DIR "/art"));
    for (const char* name : {"level2/zoom6", "level10/bg1", "shell/strip", "common/controls"}) {
        for (const auto& drawing : drawingsOf(art, name)) {
            if (drawing->textAt) continue;
            ASSERT_TRUE(drawing->ink) << name << ": run inkbook";
            const Rect measured = measuredInk(*drawing, "");
            EXPECT_TRUE(covers(*drawing->ink, measured) && covers(measured.grown(6.5), *drawing->ink))
                << name;
        }
    }
}

}  // namespace
}  // namespace plumwick

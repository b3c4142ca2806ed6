/*
 * Checks that a book of measured inks finds a drawing again when another library loaded the same
 * art in another order. Drawings are loaded with drawingsOf, measured, written as lines with
 * InkBook::lineFor or linesFor, and parsed back by an InkBook, which is then asked through find or
 * fill. The last test holds the game's own art against the inks it was loaded with.
 */
#include "platform/art/ink_book.h"

#include <gtest/gtest.h>

#include "platform/draw/cull.h"
#include "platform/draw/rasteriser.h"
#include "support/inline_art.h"

namespace plumwick {
namespace {

bool covers(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() &&
           outer.bottom() >= inner.bottom();
}

// Asking for the symbol is what loads its art, so one test also calls this for that alone and
// drops the result.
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
    // The pictures differ only in which clip goes where, so the keys must still tell the clips
    // apart. Their inks differ too: left reaches 1000 + 500 = 1500 across, right 1000 + 10 = 1010.
    EXPECT_NE(InkBook::keyOf(*left[0]), InkBook::keyOf(*right[0]));

    const Rect ink = measuredInk(*left[0], "");
    // With its key lengthened just before the first space, this is no longer the whole drawing's
    // line.
    std::string notAPart = InkBook::lineFor(*right[0], {1, 2, 3, 4});
    notAPart.insert(notAPart.find(' '), ".-1");
    // Only the first line may count; the others must be passed over without spoiling it or giving
    // the right-hand picture an ink. The last one is refused for its width of -1.
    const InkBook book(InkBook::lineFor(*left[0], ink) + "\nnot a line\n0 1 2\n1 nan 0 1 1\n" + notAPart +
                       "\n" + InkBook::lineFor(*right[0], {5, 5, -1, 3}));
    EXPECT_EQ(book.find(*leftAgain[0]), ink);
    EXPECT_FALSE(book.find(*rightAgain[0]));
}

// A room large enough for its parts to be booked, seen near and from afar, with paint of their own so that
// the art's ids come out in another order in each library.
std::map<std::string, std::string> roomAndCloseUp() {
    // Bars 5 wide stand 10 apart, so the room runs from 0 to 2995. In the close-up x = 900 lands
    // on 0 and the last bar, at 2990, on 6 * 2090 = 12540.
    std::string room = R"svg(<linearGradient id="wood"><stop offset="0" stop-color="#630"/></linearGradient>
                             <g id="room"><rect width="40" height="40" fill="url(#wood)"/>)svg";
    for (int column = 0; column < 300; ++column)
        room += "<rect x=\"" + std::to_string(column * 10) +
                "\" y=\"100\" width=\"5\" height=\"50\" fill=\"#333\"/>";
    room += "</g>";
    return {{"a/room", room},
            {"a/near", R"svg(<radialGradient id="glow"><stop offset="0" stop-color="#ff0"/></radialGradient>
                             <circle r="5" fill="url(#glow)"/>
                             <use href="room.svg#room" transform="scale(6) translate(-900 0)"/>)svg"},
            {"a/far", R"svg(<use href="room.svg#room"/>)svg"}};
}

TEST(InkBook, KnowsTheInksOfADrawingsPartsWhateverOrderItsArtWasReadIn) {
    ArtLibrary nearFirst(inlineArt(roomAndCloseUp()), ArtLibrary::Book::None);
    const auto nearDrawing = drawingsOf(nearFirst, "a/near");
    drawingsOf(nearFirst, "a/far");
    ArtLibrary farFirst(inlineArt(roomAndCloseUp()), ArtLibrary::Book::None);
    drawingsOf(farFirst, "a/far");
    const auto nearAgain = drawingsOf(farFirst, "a/near");
    ASSERT_EQ(nearDrawing.size(), 1);
    ASSERT_EQ(nearAgain.size(), 1);
    ASSERT_TRUE(InkBook::worthCulling(*nearDrawing[0]));
    ASSERT_NE(nearDrawing[0]->definitions, nearAgain[0]->definitions);  // the ids did come out differently

    std::string lines;
    for (const std::string& line : InkBook::linesFor(*nearDrawing[0], measuredParts(*nearDrawing[0])))
        lines += line + "\n";
    // The library hands out const drawings and fill writes into its argument, hence the copy. The
    // book itself is a temporary, gone before the checks below.
    Drawing filled = *nearAgain[0];
    InkBook(lines).fill(filled);
    const PartInks expected = measuredParts(*nearAgain[0]);
    ASSERT_TRUE(filled.parts);
    ASSERT_TRUE(filled.parts->markup);
    EXPECT_EQ(filled.parts->markup->size(), expected.markup->size());
    ASSERT_EQ(filled.parts->definitions.size(), expected.definitions.size());
    int rooms = 0;
    for (std::size_t index = 0; index < expected.definitions.size(); ++index) {
        const auto& booked = filled.parts->definitions[index];
        const auto& measured = expected.definitions[index];
        // A definition without measured parts has a null entry; the book must agree on which those
        // are, as both are dereferenced next.
        ASSERT_EQ(booked == nullptr, measured == nullptr) << index;
        if (!measured) continue;
        ++rooms;
        ASSERT_EQ(booked->size(), measured->size());
        for (std::size_t part = 0; part < measured->size(); ++part) {
            ASSERT_TRUE((*booked)[part] && (*measured)[part]);
            // A booked ink may be a little larger than the measured one but not smaller: too large
            // only means drawing more, too small would cull a part still in view.
            EXPECT_TRUE(covers(*(*booked)[part], *(*measured)[part])) << part;
            EXPECT_TRUE(covers((*measured)[part]->grown(6.5), *(*booked)[part])) << part;
        }
    }
    // The room is the one definition with parts. Without this count the loop would also pass if
    // every entry were null.
    EXPECT_EQ(rooms, 1);
}

TEST(InkBook, GivesLetteringRoomAndLeavesTextFieldsOut) {
    ArtLibrary art(inlineArt({{"a/sign", R"svg(<text x="10" y="40" font-size="30">Ink</text>
                                              <text data-name="score" y="90">0</text>)svg"}}));
    const auto sign = drawingsOf(art, "a/sign");
    ASSERT_EQ(sign.size(), 2);
    // A text field is a drawing of its own, known by its textAt, and the order of the two is not
    // relied on.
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
            // The book keeps no ink for text fields, as the test above shows.
            if (drawing->textAt) continue;
            ASSERT_TRUE(drawing->ink) << name << ": run inkbook";
            EXPECT_TRUE(!InkBook::worthCulling(*drawing) || drawing->parts) << name << ": run inkbook";
            const Rect measured = measuredInk(*drawing, "");
            // The upper bound catches a book left over from larger art. It has to exceed 5, the
            // least room that lettering is booked with.
            EXPECT_TRUE(covers(*drawing->ink, measured) && covers(measured.grown(6.5), *drawing->ink))
                << name;
        }
    }
}

}  // namespace
}  // namespace plumwick

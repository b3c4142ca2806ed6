#include "platform/draw/cull.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/art/art_library.h"
#include "platform/draw/rasteriser.h"

namespace plumwick {
namespace {

std::shared_ptr<const std::string> text(std::string markup) {
    return std::make_shared<const std::string>(std::move(markup));
}

bool holds(const Culled& culled, std::string_view word) {
    if (culled.markup.find(word) != std::string::npos) return true;
    for (const auto& definition : culled.definitions) {
        if (definition->find(word) != std::string::npos) return true;
    }
    return false;
}

// A room, as the art library writes it, seen six times nearer at its right-hand end: a close-up.
Drawing closeUp() {
    Drawing drawing{
        .source = "closeup.svg",
        .markup = R"svg(<use href="#d0" transform="scale(6) translate(-900 0)"></use>)svg",
        .definitions = {
            text(
                R"svg(<g id="d0">)svg"
                R"svg(<rect x="0" y="0" width="100" height="100" fill="url(#d2)"></rect>)svg"
                R"svg(<g transform="translate(0 20)"><rect x="10" y="0" width="50" height="20" fill="#111"></rect>)svg"
                R"svg(<rect x="1000" y="0" width="50" height="20" fill="#222"></rect></g>)svg"
                R"svg(<rect x="1000" y="0" width="100" height="100" fill="#333"></rect>)svg"
                R"svg(<path d="M900 50H1100M900 52H1100" fill="none" stroke="#444" stroke-width="0.3" stroke-linecap="round"></path>)svg"
                R"svg(<use href="#d1" transform="translate(1000 30)"></use>)svg"
                R"svg(<use href="#d1" transform="translate(20 30)"></use>)svg"
                R"svg(<text x="980" y="40" font-size="20">Plumwick</text>)svg"
                R"svg(</g>)svg"),
            text(R"svg(<g id="d1"><circle cx="10" cy="10" r="10" fill="#555"></circle>)svg"
                 R"svg(<circle cx="500" cy="10" r="10" fill="#666"></circle></g>)svg"),
            text(R"svg(<pattern id="d2" width="10" height="10" patternUnits="userSpaceOnUse">)svg"
                 R"svg(<rect width="5" height="5" fill="#777"></rect></pattern>)svg")}};
    drawing.ink = measuredInk(drawing, "");
    drawing.parts = std::make_shared<const PartInks>(measuredParts(drawing));
    return drawing;
}

// A band of the close-up is given only what it sees: the far end of the room, the far lamp and the
// paper that only the far end was papered with are left out; a thin line and the lettering stay. And the
// band's pixels are those of the whole room.
TEST(Cull, ABandOfACloseUpLeavesOutWhatItCannotSee) {
    const Drawing drawing = closeUp();
    const Rect band{0, 0, 1334, 400};
    // The game measures no parts as it is played: what the book does not know is drawn whole.
    Drawing unmeasured = drawing;
    unmeasured.parts.reset();
    EXPECT_FALSE(culledFor(unmeasured, {}, band).has_value());
    const auto culled = culledFor(drawing, {}, band);
    ASSERT_TRUE(culled.has_value());
    EXPECT_FALSE(holds(*culled, "#111")) << "a part of a group far off";
    EXPECT_FALSE(holds(*culled, "url(#d2)"));
    EXPECT_FALSE(holds(*culled, "<pattern")) << "nothing points at the paper any more";
    EXPECT_FALSE(holds(*culled, "translate(20 30)")) << "the far lamp";
    EXPECT_FALSE(holds(*culled, "#666")) << "the far half of the near lamp";
    for (const char* seen : {"#222", "#333", "#444", "#555", "Plumwick", "translate(1000 30)"})
        EXPECT_TRUE(holds(*culled, seen)) << seen;

    Drawing whole = drawing;
    whole.ink.reset();  // not worth culling, as far as the band knows
    ASSERT_FALSE(culledFor(whole, {}, band).has_value());
    const Bitmap expected = rasterise(whole, "", {}, band);
    const Bitmap drawn = rasterise(drawing, "", {}, band);
    int differing = 0;
    for (std::size_t at = 0; at < drawn.bytes(); ++at)
        differing += std::abs(drawn.pixels()[at] - expected.pixels()[at]) > 1 ? 1 : 0;
    EXPECT_EQ(differing, 0);
}

TEST(Cull, KeepsWhatMightBeSeen) {
    const Drawing drawing = closeUp();
    // Most of the room in view: not worth measuring its parts.
    EXPECT_FALSE(culledFor(drawing, Matrix::scaling(1.0 / 6, 1.0 / 6), {0, 0, 1334, 750}).has_value());

    // A text field's text changes, so its drawing is always drawn whole.
    Drawing field = drawing;
    field.textAt = field.markup.size();
    EXPECT_FALSE(culledFor(field, {}, {0, 0, 1334, 400}).has_value());

    // The lamp is also shown where its place is not known to the band: within a group within a group.
    Drawing nested = drawing;
    nested.definitions[0] =
        text(R"svg(<g id="d0"><rect x="1000" y="0" width="100" height="100" fill="#333"></rect>)svg"
             R"svg(<rect x="0" y="0" width="100" height="100" fill="#888"></rect>)svg"
             R"svg(<g><g><use href="#d1" transform="translate(1000 30)"></use></g></g>)svg"
             R"svg(<use href="#d1" transform="translate(1000 30)"></use></g>)svg");
    nested.ink = measuredInk(nested, "");
    nested.parts = std::make_shared<const PartInks>(measuredParts(nested));
    const auto culled = culledFor(nested, {}, {0, 0, 1334, 400});
    ASSERT_TRUE(culled.has_value());
    EXPECT_FALSE(holds(*culled, "#888"));
    EXPECT_TRUE(holds(*culled, "#666")) << "the lamp is drawn whole";
}

// Level 2's ditty box is its room seen six times nearer; each band of it at 3840 x 2160 walked the whole
// room. With the real art and its book, a band is given a fraction of it, and draws the same pixels.
TEST(Cull, ARealCloseUpIsDrawnAsItIs) {
    ArtLibrary art(folderReader(PLUMWICK_SOURCE_DIR "/art"));
    const auto view = art.symbol("level2/zoom6");
    const Drawing& room = *view->layers.front().drawing;
    ASSERT_TRUE(room.ink.has_value());
    ASSERT_TRUE(room.parts) << "run inkbook";
    const Matrix toScreen = Matrix::scaling(3840 / kStageArea.width, 2160 / kStageArea.height);
    const Rect band{0, 1080, 3840, 270};
    const Matrix toBand = Matrix::translation(-band.x, -band.y) * toScreen;
    const auto culled = culledFor(room, toBand, {0, 0, band.width, band.height});
    ASSERT_TRUE(culled.has_value());
    std::size_t before = 0;
    std::size_t after = 0;
    for (const auto& definition : room.definitions) before += definition->size();
    for (const auto& definition : culled->definitions) after += definition->size();
    EXPECT_LT(after, before / 2);

    Drawing whole = room;
    whole.ink.reset();
    const Bitmap expected = rasterise(whole, "", toScreen, band);
    const Bitmap drawn = rasterise(room, "", toScreen, band);
    int differing = 0;
    for (std::size_t at = 0; at < drawn.bytes(); ++at)
        differing += std::abs(drawn.pixels()[at] - expected.pixels()[at]) > 1 ? 1 : 0;
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace plumwick

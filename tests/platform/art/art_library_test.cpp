/*
 * Feeds small pieces of SVG to an ArtLibrary and checks the symbols, drawings and clips it makes,
 * which files it reads and which faults it refuses. The art comes from inlineArt or from a reader
 * that logs each path. Files are read and checked when a symbol is asked for, directly or through
 * Stage::make, so that call is where errors are expected.
 */
#include <gmock/gmock.h>

#include "stage/stage.h"
#include "support/inline_art.h"

namespace plumwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string definitionsOf(const Drawing& drawing) {
    std::string all;
    for (const auto& definition : drawing.definitions) all += *definition;
    return all;
}

TEST(ArtLibrary, NamedElementsBecomeClipsAndTheRunsBetweenThemDrawings) {
    ArtLibrary art(inlineArt({{"a/view", R"svg(
        <rect width="1" height="1"/><circle r="1"/>
        <g transform="translate(100 0) scale(2)" opacity=".5">
          <g data-name="door" transform="translate(10 20)" data-touch="0 0 30 40" data-hidden=""/>
        </g>
        <circle r="2"/>)svg"}}));
    Stage stage(art, 1);
    const Clip::Ptr view = stage.make("a/view", "view");

    ASSERT_EQ(view->contents().size(), 3);
    const Clip& door = view->child("door");
    EXPECT_EQ(view->contents()[1].clip.get(), &door);
    // The unnamed group passes its transform and opacity down: x is 100 + 2 * 10 = 120, y is 2 *
    // 20 = 40, and the touch area doubles.
    EXPECT_EQ(door.stageBox(), (Rect{120, 40, 60, 80}));
    EXPECT_EQ(door.alpha(), 0.5);
    EXPECT_FALSE(door.visible());
}

TEST(ArtLibrary, FramesHaveRangesLabelsAndMotion) {
    ArtLibrary art(inlineArt({{"a/view", R"svg(
        <g data-name="odd" data-frame="1,3"/>
        <g data-frame="2-" data-label="open"><g data-name="inner" data-frame="1-3"/></g>
        <g data-name="bolt" data-motion="1: x=0 r=10; 5: x=80"/>)svg"}}));
    Stage stage(art, 1);
    const Clip::Ptr view = stage.make("a/view", "view");

    std::vector<std::string> seen;
    // Bolt's last motion key makes five frames. Inner's 1-3 counts in the view's frames and is cut
    // by its group's 2-, leaving 2 and 3.
    for (int frame = 1; frame <= view->frameCount(); ++frame) {
        view->gotoAndStop(frame);
        seen.push_back(std::string(view->find("odd") ? "o" : "") + (view->find("inner") ? "i" : ""));
    }
    EXPECT_THAT(seen, ElementsAre("o", "i", "oi", "", ""));
    view->gotoAndStop("open");
    // Frame 2 is a quarter of the way from key 1 to key 5, so x is 80 / 4; rotation holds at 10
    // because the later key gives no r.
    EXPECT_EQ(view->child("bolt").motion(), (Pose{.x = 20, .rotation = 10}));
}

TEST(ArtLibrary, EachPlacingOfASharedDrawingHasItsOwnStateAndTheSamePicture) {
    ArtLibrary art(inlineArt({
        {"b/library", R"svg(<linearGradient id="paint" x1="7"/>
            <g id="wheel" data-touch="0 0 9 9" data-frames="4"><circle r="5" fill="url(#paint)"/></g>)svg"},
        {"a/view", R"svg(<linearGradient id="paint" x1="8"/>
            <use href="../b/library.svg#wheel" data-name="v1"/>
            <use href="../b/library.svg#wheel" data-name="v2" x="50"/>)svg"},
    }));
    Stage stage(art, 1);
    const Clip::Ptr view = stage.make("a/view", "view");
    view->child("v1").gotoAndStop(4);

    EXPECT_EQ(view->child("v2").frame(), 1);
    EXPECT_EQ(view->child("v2").stageBox(), (Rect{50, 0, 9, 9}));
    // Both files have a gradient called paint, and the wheel must keep its own file's.
    const auto drawing = view->child("v1").symbol().layers.at(0).drawing;
    EXPECT_EQ(drawing, view->child("v2").symbol().layers.at(0).drawing);
    EXPECT_THAT(definitionsOf(*drawing), AllOf(HasSubstr(R"(x1="7")"), Not(HasSubstr(R"(x1="8")"))));
}

TEST(ArtLibrary, ATextFieldStartsWithItsContentAndInheritsItsLettering) {
    ArtLibrary art(
        inlineArt({{"a/view", R"(<g font-size="33"><text data-name="code">1 &lt; 2</text></g>)"}}));
    const Symbol& field = *art.symbol("a/view")->layers.at(0).symbol;
    const Drawing& drawing = *field.layers.at(0).drawing;

    EXPECT_EQ(field.text, "1 < 2");
    EXPECT_THAT(drawing.markup, HasSubstr(R"(font-size="33")"));
    // The words are left out of the markup, and textAt is where they go. Without it, value_or(0)
    // makes the check fail at the start of the markup.
    EXPECT_TRUE(drawing.markup.substr(drawing.textAt.value_or(0)).starts_with("</text>"));
}

TEST(ArtLibrary, AThirdLevelDisplacesTheOneUsedLongestAgoButNotTheShell) {
    std::vector<std::string> read;
    ArtLibrary art([&](const std::string& path) {
        read.push_back(path);
        return "<svg/>";
    });
    for (const char* name : {"shell/strip", "level10/bg1"}) art.symbol(name);
    // Held weakly, to see the library let go. The next line uses level10 again, so level1 is the
    // longest unused when level2 comes.
    const std::weak_ptr<const Symbol> room = art.symbol("level1/bg1");
    for (const char* name : {"level10/bg1", "level2/bg1"}) art.symbol(name);
    EXPECT_TRUE(room.expired());

    read.clear();
    // The dropped level is asked for last, since loading it pushes out another, which would then
    // be read again too.
    for (const char* name : {"level2/bg1", "shell/strip", "level10/bg1", "level1/bg1"}) art.symbol(name);
    EXPECT_THAT(read, ElementsAre("level1/bg1.svg"));
}

TEST(ArtLibrary, FaultyArtIsRefusedByName) {
    // The second string must appear in the error; gone.svg is named by its resolved path.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"(<use href="gone.svg#x"/>)", "a/gone.svg"},
        {R"svg(<rect fill="url(#brass)"/>)svg", "#brass"},
        {R"(<g data-frame="0"/>)", R"("0" is no frame)"},
        {R"(<g data-motion="1: q=2"/>)", "q=2"},
        {R"(<g data-name="n" data-touch="1 2 3"/>)", "1 2 3"},
        {R"(<g id="x"/><g id="x"/>)", "id x"},
        {R"(<image href="photo.png"/>)", "<image>"},
        {R"svg(<mask id="m"/><g mask="url(#m)"><g data-name="lid"/></g>)svg", "lid"},
        {R"(<g id="x"><use href="#x"/></g>)", "places itself"},
        {R"(<g id="x"><use data-name="n" href="#x"/></g>)", "places itself"},
        {"<g>", "a/view.svg"},
    };
    for (const auto& [markup, named] : cases) {
        ArtLibrary art(inlineArt({{"a/view", markup}}));
        EXPECT_THAT([&] { art.symbol("a/view"); },
                    ThrowsMessage<StageError>(AllOf(HasSubstr("art a/view"), HasSubstr(named))))
            << markup;
    }
}

TEST(ArtLibrary, NoReferenceReadsAFileOutsideTheTree) {
    for (const std::string reference : {"../../secret.svg", "/etc/secret.svg", "b/../../../secret.svg"}) {
        std::vector<std::string> read;
        ArtLibrary art([&](const std::string& path) {
            read.push_back(path);
            return "<svg><use href=\"" + reference + "\"/></svg>";
        });
        EXPECT_THROW(art.symbol("a/view"), StageError) << reference;
        // The reader answers any path, so only this list shows that the reference is refused
        // before its file is asked for.
        EXPECT_THAT(read, ElementsAre(InkBook::kFileName, "a/view.svg"));
    }
}

}  // namespace
}  // namespace plumwick

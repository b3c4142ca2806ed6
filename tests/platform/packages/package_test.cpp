/*
 * Builds small level packages in memory, an SVG and a Lua script each, and checks what they may
 * do. play() loads one on a fresh host, starts it and runs it for a second, leaving its log lines,
 * host and level for the test to look at. refusalOf() goes no further than loading and turns the
 * exception into text, so its tests cover what is caught before a level is ever shown. The last
 * test instead feeds the files of a fixture folder, one by one, to exercisePackage().
 */
#include <gmock/gmock.h>

#include "package_bundle.h"
#include "platform/art/art_library.h"

namespace plumwick {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

std::string repeated(const std::string& text, int count) {
    std::string whole;
    for (int n = 0; n < count; ++n) whole += text;
    return whole;
}

class PackageTest : public testing::Test {
protected:
    /// Runs `body` as the start of a level with a box of three frames and a text field, for one second.
    void play(const std::string& body) {
        // The touch area is 90 wide and starts at 0, so where a press lands tells whether the box
        // has moved. "first" belongs to frame 1, so a jump to another frame takes it off the
        // screen.
        const std::string art = R"(<svg><text data-name="note" y="20">-</text>
            <g data-name="box" data-touch="0 0 90 90" data-frames="3">
              <g data-name="first" data-frame="1"/><g data-frame="3" data-label="last"/></g></svg>)";
        // The text leaves start() open and play() adds the closing "end", so a body is a run of
        // statements that may use box and note. As start is a global function, a body can also
        // pass it on as a handler.
        const std::string script =
            "function start() local box, note = level:child('box'), level:child('note') ";
        log.clear();
        // The old level must go before emplace() destroys the host it was made with.
        level.reset();
        host.emplace();
        level = makeLevel(readPackage({{"level.svg", art}, {"level.lua", script + body + " end"}}), *host,
                          [this](const std::string& line) { log.push_back(line); });
        host->show(*level);
        host->stage().advanceTo(1s);
    }

    // Gives "accepted" when nothing is thrown, so a package that gets through shows up as a
    // mismatch. An exception of another kind than std::runtime_error is not caught here and fails
    // the test.
    std::string refusalOf(const PackageFiles& files) {
        try {
            makeLevel(readPackage(files), host.emplace(), {});
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "accepted";
    }

    std::vector<std::string> log;
    std::optional<BareHost> host;
    // Declared after host and log, so it is destroyed before both of them.
    std::unique_ptr<HostedLevel> level;
};

TEST_F(PackageTest, AScriptDrivesItsClips) {
    // "last3" is inserted at position 1, so it comes first whichever of the two callbacks runs
    // first. The jump to frame 2 removes "first" while its delay is still pending; if that delay
    // fired, its error would land in the log.
    play(R"(
        local first, seen = box:child("first"), {}
        assert(first.parent == box and level.parent == nil and box:find("nothing") == nil)
        first:after(10, function() error("a delay outlived its clip") end)
        box:onFrame("last", function() table.insert(seen, 1, box.label .. box.frame) end)
        box:gotoAndPlay(2)
        box:tween("x", 40, 200, function() table.insert(seen, tostring(first.onScreen)) end)
        for n = 1, 5000 do box:onPress(function() note.text = table.concat(seen, " ") .. " <" .. n end) end)");
    // x = 100 lies outside the box where it began (0 to 90) and inside it once the tween has moved
    // it by 40 (40 to 130). Each handler overwrites the note, so <5000 shows that the last of them
    // ran too.
    host->stage().press({100, 50});
    EXPECT_THAT(log, ElementsAre());
    EXPECT_EQ(level->clip()->child("note").text(), "last3 false <5000");
}

TEST_F(PackageTest, AScriptThatMisbehavesIsStoppedAndGivesBackTheOptions) {
    // With keys at powers of two up to 2^61, Lua's length operator may settle on an enormous
    // border. One table.insert at position 1 then has that many elements to shift, all within a
    // single library call.
    const std::string sparse = "local t = {} for n = 61, 0, -1 do t[1 << n] = 1 end ";
    // Each body is paired with a part of the one line it must log. 1 << 32 | 1 is 4294967297,
    // whose low 32 bits are 1, so cutting it to 32 bits would turn it into a frame that exists.
    // \xC3 opens a two-byte UTF-8 character that never ends.
    const std::pair<std::string, const char*> cases[] = {
        {"while true do end", "ran too long"},
        {"local function again() level:after(0, again) end again()", "ran too long"},
        {"local function again() box:tween('x', 1, 0, again) end again()", "ran too long"},
        {"box:onFrame(2, function() while true do end end) box:gotoAndStop(2) while true do end",
         "ran too long"},
        {sparse + "table.insert(t, 1, 0)", "ran too long"},
        {"local s = 'x' while true do s = s .. s end", "not enough memory"},
        {"while true do level:after(5000, start) end", "too many handlers"},
        {"while true do box:gotoAndStop(2) box:gotoAndStop(1) end", "too many jumps"},
        {"box:onFrame(2, function() box:gotoAndStop(1) end) box:onFrame(1, function() box:gotoAndStop(2) "
         "end)",
         "overflow"},
        {"io.open('/etc/passwd')", "global 'io'"},
        {"local first = box:child('first') box:gotoAndPlay(2) box:after(99, function() first.x = 1 end)",
         "left the screen"},
        {"box:child('ghost')", "no clip ghost"},
        {"box:gotoAndStop(1 << 32 | 1)", "no frame"},
        {"box.x = 0/0", "out of range"},
        {"note.text = '\\xC3'", "cannot draw"},
        {"root.options.x = 9999", "only visible"},
        {"level:after(500, function() error({}) end)", "without a message"},
    };
    for (const auto& [body, why] : cases) {
        SCOPED_TRACE(body);
        // The prefix changes both clips of the host, so the checks below can see them put back. It
        // also arms an error for later: a level that kept running after being stopped would add a
        // second line to the log.
        play("root.options.visible = false root.ophide.visible = true level:after(900, error) " + body);
        EXPECT_THAT(log, ElementsAre(HasSubstr(why)));
        EXPECT_FALSE(level->clip()->onScreen());
        EXPECT_TRUE(host->options().visible());
        EXPECT_FALSE(host->ophide().visible());
    }
}

TEST_F(PackageTest, AScriptHasNoWayOutOfItsSandbox) {
    // An absent global reads as nil. The forms with ('') go through the metatable that strings
    // share, which can lead to string functions without naming any global.
    for (const std::string name : {"io",        "os",           "package",      "require",        "dofile",
                                   "loadfile",  "load",         "debug",        "coroutine",      "pcall",
                                   "xpcall",    "setmetatable", "getmetatable", "collectgarbage", "('').dump",
                                   "('').rep",  "('').find",    "('').match",   "('').gmatch",    "('').gsub",
                                   "table.move"}) {
        play("assert(" + name + " == nil)");
        EXPECT_THAT(log, ElementsAre()) << name;
    }
}

TEST_F(PackageTest, AScriptThatCannotBeDefinedIsRefused) {
    // These fail while the script is being defined, before start() could be called, so the limit
    // on running time has to hold there as well. The byte \x1b followed by "Lua" is how a
    // precompiled chunk begins.
    const std::pair<std::string, const char*> cases[] = {
        {"while true do end", "ran too long"},
        {"dofile('/etc/passwd')", "global 'dofile'"},
        {"\x1bLuaT", "binary chunk"},
        {"function start(", "level.lua:1"},
        {"", "defines no start"},
    };
    for (const auto& [script, why] : cases) {
        EXPECT_THAT(refusalOf({{"level.svg", "<svg/>"}, {"level.lua", script}}), HasSubstr(why));
    }
    EXPECT_THAT(refusalOf({{"level.svg", "<svg/>"}}), HasSubstr("no level.lua"));
}

TEST_F(PackageTest, ArtThatReachesOutsideOrCannotBeDrawnIsRefused) {
    // This path points into the source tree, so "missing art file" means that the loader looked
    // for it inside the package and not on the disk.
    const std::string realFile = PLUMWICK_SOURCE_DIR "/tests/fixtures/boathouse/room.svg";
    std::string multiplying = R"(<rect id="r0" width="9" height="9"/>)";
    // Each group uses the one before it ten times, so r1 stands for 10 rectangles, r2 for 100 and
    // r8 for 10^8, all from eighty uses.
    for (int n = 1; n < 9; ++n) {
        multiplying +=
            numbered("<g id='r", n) + "'>" + repeated(numbered("<use href='#r", n - 1) + "'/>", 10) + "</g>";
    }
    // \72 is the CSS escape for "r", so that fill spells url(...) without containing the word. The
    // dashed line is 10^6 long with a pattern of .001, which makes 10^9 pieces. The bad text sits
    // on frame 7, so looking at the first frame alone would miss it.
    const std::pair<std::string, const char*> cases[] = {
        {"<use href='" + realFile + "'/>", "missing art file"},
        {"<use href='../../../../../../.." + realFile + "'/>", "missing art file"},
        {"<rect fill='url(http://127.0.0.1/a.svg#b)'/>", "missing art file"},
        {"<image href='file:///etc/passwd'/>", "not supported"},
        {"<rect fill='u\\72l(file:///etc/passwd)'/>", "backslash"},
        {"<text data-frame='7'>\xC3</text>", "cannot draw"},
        {"<filter id='f'/><rect filter='url(#f)'/>", "not allowed"},
        {"<path d='M0 0h1e6' stroke='red' stroke-dasharray='.001'/>", "not allowed"},
        {"<path d='M0 0h9v9' stroke='red' stroke-width='1e12' stroke-linejoin='round'/>", "too large"},
        {"<path d='M0 0" + repeated("L9 700 1300 9", 999) + "'/>", "too long"},
        {"<g data-motion='9: s=99'><rect transform='scale(99)'/></g>", "enlarged too much"},
        {multiplying, "too heavy"},
        {repeated("<g data-name='a'/>", 2001), "too many clips"},
    };
    for (const auto& [art, why] : cases) {
        // The script is valid, which leaves the art as the reason for a refusal.
        const PackageFiles files{{"level.svg", "<svg>" + art + "</svg>"},
                                 {"level.lua", "function start() end"}};
        EXPECT_THAT(refusalOf(files), HasSubstr(why)) << art.substr(0, 80);
    }
}

// The game's art comes with its drawings measured; a package that brings measures of its own must not skip
// the trial drawing by which its art is checked.
TEST_F(PackageTest, MeasuresThatAPackageBringsAreNotTrusted) {
    PackageFiles files{{"level.svg", "<svg><text data-frame='7'>\xC3</text></svg>"},
                       {"level.lua", "function start() end"}};
    // Looks the files up by reference at each call, and answers nullopt for a name that the
    // package lacks.
    const FileReader reader = [&](const std::string& path) {
        const auto found = files.find(path);
        return found == files.end() ? std::nullopt : std::optional(found->second);
    };
    std::string book;
    // A std::function, because the lambda has to call itself to descend into nested symbols.
    const std::function<void(const Symbol&)> measure = [&](const Symbol& symbol) {
        for (const Layer& layer : symbol.layers) {
            // The empty second argument stands where a measure would go, so the book has a line
            // for the drawing although nobody measured it.
            if (layer.drawing) book += InkBook::lineFor(*layer.drawing, {}) + "\n";
            if (layer.symbol) measure(*layer.symbol);
        }
    };
    measure(*ArtLibrary(reader, ArtLibrary::Book::None).symbol("level"));
    // With an empty book the final check would prove nothing about measures that a package brings.
    ASSERT_FALSE(book.empty());
    files[InkBook::kFileName] = book;
    EXPECT_THAT(refusalOf(files), HasSubstr("cannot draw"));
}

TEST(FuzzedPackages, NeitherThrowNorCrash) {
    const std::filesystem::path folder = PLUMWICK_SOURCE_DIR "/tests/fixtures/fuzz-package";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // value() throws if the reader finds no such file, and that too counts as a failure here.
        EXPECT_NO_THROW(exercisePackage(folderReader(folder)(entry.path().filename()).value()))
            << entry.path();
    }
}

}  // namespace
}  // namespace plumwick

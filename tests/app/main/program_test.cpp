// The built program on a virtual X display, worked from outside as a player would.
#include <gmock/gmock.h>

#include <cmath>
#include <sstream>

#include "platform/art/art_library.h"
#include "platform/draw/icon.h"
#include "platform/draw/renderer.h"
#include "playtest/driver.h"
#include "process.h"

namespace plumwick {
namespace {

namespace fs = std::filesystem;

/// The share of bytes that are nearly the same in two pictures.
double likeness(std::string_view screen, const Bitmap& picture) {
    const unsigned char* pixels = picture.pixels();
    std::size_t same = 0;
    for (std::size_t i = 0; i < screen.size(); ++i) {
        // Each pixel takes four bytes, the last of them unused, and it counts as the same whatever
        // it holds. Even two wholly different pictures therefore score at least 0.25.
        const bool padding = i % 4 == 3;
        if (padding || std::abs(static_cast<unsigned char>(screen[i]) - pixels[i]) < 8) ++same;
    }
    return static_cast<double>(same) / static_cast<double>(screen.size());
}

// Plays the built program and its twin side by side: each tap goes to both, and the screen must
// then come to look like the twin's drawing. openDisplay has to run before tap or catchesUp,
// because it creates `expected` and sets DISPLAY.
class Program : public testing::Test {
protected:
    void SetUp() override {
        // A program started without openDisplay must find no screen of the machine's own; the "no
        // display" case depends on it.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
        // SDL's disk driver writes the sound to a file, where playAndQuit can look for the tune.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file("sound").c_str(), 1);
    }

    fs::path file(const std::string& name) const { return folder.path() / name; }

    void openDisplay(int width, int height) {
        // RGB24 takes 32 bits a pixel, which is how the comparison with the screen dump reads it.
        expected.emplace(width, height, CAIRO_FORMAT_RGB24);
        const std::string size = std::to_string(width) + "x" + std::to_string(height) + "x24";
        // The shell is there to open descriptor 3, on which Xvfb reports the display number it
        // picked. It takes the size as $0 and the folder as $1, and exec replaces it, so signals
        // from Process reach Xvfb itself.
        display.emplace(std::vector<std::string>{"sh", "-c",
                                                 R"(exec Xvfb -displayfd 3 -noreset -nolisten tcp -nocursor )"
                                                 R"(-screen 0 "$0" -fbdir "$1" 3>"$1/display")",
                                                 size, folder.path()},
                        file("xvfb.log"));
        // The number is complete only once its newline is there. Until the file exists its content
        // reads as empty, so the wait simply goes on.
        ASSERT_TRUE(eventually([&] { return contentOf(file("display")).ends_with('\n'); }))
            << display->output();
        setenv("DISPLAY", (":" + std::to_string(std::stoi(contentOf(file("display"))))).c_str(), 1);
    }

    void xdotool(std::vector<std::string> words) const {
        words.insert(words.begin(), "xdotool");
        Process tool(std::move(words), file("xdotool.log"));
        ASSERT_EQ(tool.exitCode(), 0) << tool.output();
    }

    /// Taps the control in both games.
    void tap(const std::string& name) {
        // Looked up before the twin is tapped, since the tap may change where its controls are.
        const Point point = Driver::reach(*twin.find(name)).value();
        // Each axis is scaled on its own, as the game is stretched. On a 1024 by 768 screen the
        // stage's centre, 667 by 375, becomes 512 by 384.
        xdotool({"mousemove", std::to_string(std::lround(point.x * expected->width() / kStageArea.width)),
                 std::to_string(std::lround(point.y * expected->height() / kStageArea.height)), "click",
                 "1"});
        ASSERT_EQ(twin.run("tap " + name), "ok");
    }

    /// Whether the display comes to show what the twin shows once it has settled, and did not look just
    /// like that before.
    bool catchesUp() {
        twin.run("wait 10000");
        Renderer().draw(twin.stage(), *expected);
        // If the new picture is too like the last one seen, a match would not show that the
        // program had reacted, so this counts as a failure.
        if (!seen.empty() && likeness(seen, *expected) > kAlike) return false;
        return eventually([&] {
            const std::string dump = contentOf(file("Xvfb_screen0"));  // a header, then the pixels
            // Taking the pixels from the end makes the header's length irrelevant. The last dump
            // stays in `seen` for the next call to compare against.
            seen = dump.substr(dump.size() - expected->bytes());
            return likeness(seen, *expected) > kAlike;
        });
    }

    /// The icon that the window offers a taskbar, as its width, its height and its pixels.
    std::vector<std::uint32_t> windowIcon() const {
        Process search({"xdotool", "search", "--name", "^Plumwick$"}, file("window"));
        EXPECT_EQ(search.exitCode(), 0) << search.output();
        const std::string window = search.output().substr(0, search.output().find('\n'));
        Process property({"xprop", "-id", window, "-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON"}, file("icon"));
        EXPECT_EQ(property.exitCode(), 0) << property.output();
        const std::string text = property.output();
        // The list starts after the '='. Without one, the position is held to the last character,
        // so the rest is empty and the icon comes back with no values.
        std::istringstream numbers(text.substr(std::min(text.find('='), text.size() - 1) + 1));
        std::vector<std::uint32_t> icon;
        for (std::string number; std::getline(numbers, number, ',');) icon.push_back(std::stoul(number));
        return icon;
    }

    // The same picture as the desktop entry's, and clear outside its rounded corners.
    void showsTheIcon() {
        const std::vector<std::uint32_t> icon = windowIcon();
        constexpr int kSide = 128;
        // Stops here on a wrong count, 16386 being right, because the loops below index the list
        // without checking.
        ASSERT_EQ(icon.size(), 2 + kSide * kSide);
        EXPECT_EQ(icon[0], kSide);
        EXPECT_EQ(icon[1], kSide);
        // The last value is the bottom right pixel, and its top byte is the alpha.
        EXPECT_EQ(icon.back() >> 24, 0);
        const Bitmap drawn = drawIcon(art, kSide);
        int alike = 0;
        for (int y = 0; y < kSide; ++y) {
            // Rows are found by the stride, since a row of the bitmap may be longer than its
            // pixels need.
            const auto* row = reinterpret_cast<const std::uint32_t*>(drawn.pixels() + y * drawn.stride());
            for (int x = 0; x < kSide; ++x) {
                const std::uint32_t shown = icon[2 + y * kSide + x];
                // Where a pixel is opaque, its colour is the same however it is stored.
                const bool opaque = row[x] >> 24 == 0xff;
                // Partly clear pixels are compared by alpha alone, since their colour may be
                // stored multiplied by the alpha or not.
                if ((shown >> 24) == (row[x] >> 24) && (!opaque || shown == row[x])) ++alike;
            }
        }
        // The bound works out at 16220 of 16384 pixels, so up to 163 may differ.
        EXPECT_GT(alike, kSide * kSide * 99 / 100);
    }

    void playAndQuit(const std::vector<std::string>& command) {
        Process game(command, file("game.log"));
        ASSERT_TRUE(catchesUp()) << "the title\n" << game.output();
        showsTheIcon();
        // Silence is written as zero bytes, so any other byte shows that something was played.
        EXPECT_TRUE(eventually([&] {
            return contentOf(file("sound")).find_first_not_of('\0') != std::string::npos;
        })) << "the tune";
        tap("play_btn");
        ASSERT_TRUE(catchesUp()) << "the level strip\n" << game.output();
        xdotool({"key", "Escape"});
        // The twin has no keyboard here; this matches the Escape key sent to the program.
        twin.run("back");
        ASSERT_TRUE(catchesUp()) << "the exit confirmation\n" << game.output();
        tap("yes_btn");
        // Waits for the program to close by itself. A crash or a program that stays open gives no
        // code, which fails as well.
        EXPECT_EQ(game.exitCode(), 0) << game.output();
    }

    // A share of all bytes, unused ones included, so about 2.7% of the colour bytes may differ.
    static constexpr double kAlike = 0.98;

    // Members are destroyed in reverse order, so the display is stopped before the folder that
    // holds its files goes.
    TemporaryFolder folder;
    std::optional<Process> display;
    ArtLibrary art{folderReader(PLUMWICK_ART_DIR)};
    Driver twin{art};  // the same game without a window, to tell where controls are and what should be seen
    std::optional<Bitmap> expected;
    std::string seen;
};

TEST_F(Program, PlaysInAWindow) {
    // A fatal failure inside a helper only leaves that helper; this wrapper ends the test too.
    ASSERT_NO_FATAL_FAILURE(openDisplay(1334, 750));
    playAndQuit({PLUMWICK_PROGRAM, "--windowed"});
}

TEST_F(Program, OnceInstalledPlaysStretchedOverTheScreen) {
    Process install({PLUMWICK_CMAKE, "--install", PLUMWICK_BINARY_DIR, "--prefix", file("prefix")},
                    file("install.log"));
    ASSERT_EQ(install.exitCode(), 0) << install.output();
    // These proportions differ from the stage's 1334 by 750, so the picture matches only if it is
    // stretched on each axis separately.
    ASSERT_NO_FATAL_FAILURE(openDisplay(1024, 768));
    playAndQuit({file("prefix/bin/plumwick")});
}

TEST_F(Program, SaysInOneLineWhyItCannotStart) {
    // The copy stands alone in a folder of its own, with no art beside it.
    fs::create_directories(file("far/away"));
    fs::copy_file(PLUMWICK_PROGRAM, file("far/away/plumwick"));
    const struct {
        std::vector<std::string> command;
        std::string reason;
    } cases[] = {
        {{PLUMWICK_PROGRAM, "--windowed", "--fast"}, "unknown option --fast"},
        {{file("far/away/plumwick")}, "the game's art is missing"},
        {{"env", "SDL_KMSDRM_DEVICE_INDEX=99", PLUMWICK_PROGRAM}, "no display"},  // nor a bare console
    };
    for (const auto& test : cases) {
        Process game(test.command, file("game.log"));
        EXPECT_EQ(game.exitCode(), 1) << test.reason;
        // The pattern has to match the whole output, so a second line or anything ahead of the
        // message fails the case.
        EXPECT_THAT(game.output(), testing::MatchesRegex("plumwick: " + test.reason + "[^\n]*\n"));
    }
}

}  // namespace
}  // namespace plumwick

// The real program: the shell, wired to this machine.
#include <iostream>
#include <random>
#include <span>

#include "app/levels.h"
#include "app/settings.h"
#include "platform/ads/house_ads.h"
#include "platform/art/art_library.h"
#include "platform/draw/heap.h"
#include "platform/draw/icon.h"
#include "platform/packages/http_packages.h"
#include "platform/sound/sdl_sound.h"
#include "platform/store/json_store.h"
#include "platform/window/game_loop.h"
#include "platform/window/sdl_application.h"
#include "shell/mainclass.h"

namespace plumwick {
namespace {

namespace fs = std::filesystem;

// In one piece, since other threads log too.
void log(const std::string& line) { std::cerr << "plumwick: " + line + "\n"; }

// Repeating the option does no harm, and no arguments at all means full screen. Any other word
// throws, which `main` turns into a logged line and exit code 1.
Window::Mode modeFrom(std::span<char*> arguments) {
    for (const std::string argument : arguments) {
        if (argument != "--windowed") {
            throw std::runtime_error("unknown option " + argument + " (usage: plumwick [--windowed])");
        }
    }
    return arguments.empty() ? Window::Mode::FullScreen : Window::Mode::Windowed;
}

/// Both places are reckoned from the program, so an installed game can be moved as a whole.
fs::path artFolder() {
    // On Linux this link names the running binary itself, so the result does not depend on the
    // working directory.
    const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = (here / PLUMWICK_INSTALLED_ART).lexically_normal();
    for (const fs::path& folder : {installed, here / PLUMWICK_SOURCE_ART}) {
        // The installed folder is tried first, then the source tree. A folder counts only if it
        // has a `shell` folder inside, so an empty or unrelated one is passed over.
        if (fs::is_directory(folder / "shell")) return folder;
    }
    throw std::runtime_error("the game's art is missing from " + installed.string());
}

// The order of these locals matters: later ones hold references to earlier ones, and C++ destroys
// them in reverse. The game therefore goes before the services it was given.
void play(Window::Mode mode) {
    keepHeapsSmall();
    ArtLibrary art(folderReader(artFolder()));
    Window window(mode);
    window.setIcon(drawIcon(art, 128));  // as large as a window switcher shows it
    Stage stage(art, std::random_device{}());

    SdlApplication application(log);
    JsonStore store(application.dataFolder() / "Vornel.json", log);
    SdlSound sound(log);
    HouseAds ads(stage);
    HttpPackages packages(log, GameLoop::wake);
    Mainclass game(stage, {store, sound, ads, application, packages}, shippedSettings(), builtInLevels());

    // The callbacks capture `game` and `packages` by reference, so both must outlive the loop.
    GameLoop loop(window, stage,
                  {.backKey = [&] { game.backKey(); },
                   .activate = [&] { game.activate(); },
                   .deactivate = [&] { game.deactivate(); },
                   .poll = [&] { packages.poll(); },
                   .log = log});
    loop.run();
}

}  // namespace
}  // namespace plumwick

// The program's own name is skipped. By the time an error is logged here, the objects in `play`
// have been destroyed.
int main(int argc, char** argv) {
    try {
        plumwick::play(plumwick::modeFrom({argv + 1, argv + argc}));
        return 0;
    } catch (const std::exception& error) {
        plumwick::log(error.what());
        return 1;
    }
}

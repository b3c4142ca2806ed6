#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/levels.h"
#include "app/settings.h"
#include "platform/packages/http_packages.h"
#include "platform/store/json_store.h"
#include "playtest/finger.h"
#include "playtest/silent_device.h"
#include "playtest/temporary_folder.h"
#include "shell/mainclass.h"

namespace plumwick {

class Renderer;
class Words;

struct DriverOptions {
    std::uint64_t seed = 1;
    /// The folder of the saved progress; a fresh temporary one if empty.
    std::filesystem::path data;
    /// Allows only what a player has.
    bool blind = false;
    Settings settings = shippedSettings();
    LevelRegistry levels = builtInLevels();
    Log log = [](const std::string& /*line*/) {};
};

/// The real game without a window, on a virtual clock. docs/playtest.md lists the commands.
class Driver {
public:
    explicit Driver(ArtSource& art, DriverOptions options = {});
    ~Driver();

    /// Runs one line and answers "ok", "ok VALUE" or "error REASON"; nothing to a blank line or a comment.
    std::string run(const std::string& line);

    Stage& stage() { return stage_; }
    Mainclass& game() { return game_; }
    const SilentDevice& device() const { return device_; }
    /// The level on screen, or null.
    HostedLevel* level() const { return game_.currentLevel(); }
    /// The clip that a command would mean by this name, or null.
    Clip* find(std::string_view name) const { return finger::find(stage_, name); }
    /// A point at which a finger reaches the clip, if there is one.
    static std::optional<Point> reach(const Clip& clip) { return finger::reach(clip); }
    /// Every control that a finger can reach now, back to front.
    std::vector<Clip*> controls() const { return finger::controls(stage_); }

private:
    bool act(const std::string& command, Words& words);
    void tap(Words& words);
    void app(const std::string& change);
    void wait(Duration length);
    void shot(const std::string& file);

    std::string ask(const std::string& command, Words& words) const;
    std::string get(const std::string& what, Words& words) const;
    static std::string where(const Clip& clip);

    Clip& named(const std::string& name) const;
    const HostedLevel& playedLevel() const;
    void needSight(const std::string& what) const;

    bool blind_;
    std::unique_ptr<TemporaryFolder> scratch_;
    Stage stage_;
    SilentDevice device_{stage_};
    JsonStore store_;
    HttpPackages packages_;
    Mainclass game_;
    std::unique_ptr<Renderer> renderer_;  // made by the first shot
};

}  // namespace plumwick

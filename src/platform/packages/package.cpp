/*
 * Turns unpacked files into a checked package, and a package into a level that can be played.
 * readPackage looks at the files alone and does not touch the stage or Lua. makeLevel then builds
 * a PackageLevel, whose constructor makes the clip and runs the script's definitions, and begin
 * later offers the script its globals and calls start.
 */
#include "platform/packages/package.h"

#include "platform/art/art_library.h"
#include "platform/packages/art_check.h"
#include "platform/packages/limits.h"
#include "platform/packages/script_clips.h"
#include "platform/packages/script_root.h"

namespace plumwick {
namespace {

class PackageLevel : public HostedLevel {
public:
    PackageLevel(const Package& package, LevelHost& host, Log log)
        : clip_(host.stage().make(package.art, "package")),
          script_(std::make_shared<Script>(host, clip_, std::move(log))) {
        // An error in the definitions leaves the constructor, so makeLevel never returns a
        // half-made level.
        script_->define(package.script);
    }

    Clip::Ptr clip() const override { return clip_; }
    std::string view() const override { return clip_->label(); }

    void begin() override {
        // The script may leave the level screen at once, and with that this object goes.
        const std::shared_ptr<Script> script = script_;
        // The source ran in the constructor, before level and root existed, so its top-level code
        // could not use them; start can.
        script->run([](lua_State* lua) {
            offerLevel(lua);
            offerRoot(lua);
            lua_getglobal(lua, "start");
            lua_call(lua, 0, 0);
        });
    }

private:
    // Declared before script_, which is given this clip when it is made.
    Clip::Ptr clip_;
    std::shared_ptr<Script> script_;
};

}  // namespace

Package readPackage(const PackageFiles& files, const std::stop_token& stop) {
    const FileReader reader = [&](const std::string& path) {
        const auto found = files.find(path);
        return found == files.end() ? std::nullopt : std::optional(found->second);
    };
    auto script = reader("level.lua");
    if (!script) throw PackageError("there is no level.lua");
    if (script->size() > limits::kScriptBytes) throw PackageError("level.lua is too large");

    Package package{ArtLibrary(reader, ArtLibrary::Book::None).symbol("level"), std::move(*script)};
    checkArt(*package.art, stop);
    return package;
}

std::unique_ptr<HostedLevel> makeLevel(const Package& package, LevelHost& host, Log log) {
    return std::make_unique<PackageLevel>(package, host, std::move(log));
}

}  // namespace plumwick

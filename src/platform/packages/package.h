#pragma once

#include <stop_token>

#include "platform/packages/archive.h"
#include "shell/services.h"

namespace plumwick {

/// A package whose art has been read and found fit to draw. None of its code has run.
struct Package {
    std::shared_ptr<const Symbol> art;
    std::string script;
};

/// The slow half of loading, which any thread may do. Throws PackageError or StageError.
Package readPackage(const PackageFiles& files, const std::stop_token& stop = {});

/// The other half, for the game's thread: runs the script's definitions. Throws PackageError.
/// Whatever goes wrong afterwards goes to `log`, and stops the level but not the game.
std::unique_ptr<HostedLevel> makeLevel(const Package& package, LevelHost& host, Log log);

}  // namespace plumwick

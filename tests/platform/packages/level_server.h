#pragma once

#include <httplib.h>

#include <thread>

#include "platform/packages/archive.h"
#include "shell/services.h"

namespace plumwick {

/// The files of the small playable package.
PackageFiles boathouse();
std::string zipped(const PackageFiles& files);

/// A level server on loopback, with one package.
class LevelServer {
public:
    explicit LevelServer(httplib::Server::Handler answer);
    explicit LevelServer(const std::string& body, int status = 200);
    ~LevelServer();

    /// Its address, with the digest that these bytes have.
    PackageAddress addressFor(std::string_view bytes) const;

private:
    httplib::Server server_;
    int port_;
    std::jthread thread_;
};

}  // namespace plumwick

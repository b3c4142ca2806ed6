/*
 * Builds zip packages in memory and serves one from a background thread on a free loopback port.
 * The server listens before its constructor returns, so its address can be used at once. The
 * digest in an address comes from bytes the caller names, not from those served, so a test can
 * promise something else.
 */
#include "level_server.h"

#include <zip.h>

#include "platform/art/art_library.h"
#include "platform/packages/download.h"

namespace plumwick {
namespace {

// Used for both the route and the address, which have to agree; tests also look for the file name
// in the log.
constexpr const char* kPath = "/games/plumwick/level12.zip";

}  // namespace

// Reads the fixture folder anew on each call. A file that cannot be read throws through value().
PackageFiles boathouse() {
    const std::filesystem::path folder = PLUMWICK_SOURCE_DIR "/tests/fixtures/boathouse";
    PackageFiles files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        files[name] = folderReader(folder)(name).value();
    }
    return files;
}

std::string zipped(const PackageFiles& files) {
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    // Closing the archive gives up its hold on the buffer, so a second one is taken here to read
    // the bytes afterwards.
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, nullptr);
    for (const auto& [name, content] : files) {
        // The content is not copied and is read only when the archive is closed, so the files must
        // stay unchanged until then.
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
    }
    zip_close(archive);

    // The size is known only now, since closing is what writes the zip.
    zip_stat_t stat{};
    zip_source_stat(buffer, &stat);
    std::string bytes(stat.size, '\0');
    zip_source_open(buffer);
    zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    zip_source_free(buffer);
    return bytes;
}

LevelServer::LevelServer(httplib::Server::Handler answer) : port_(server_.bind_to_any_port("127.0.0.1")) {
    // Keeps requests to loopback from going through a proxy set in the environment.
    setenv("no_proxy", "127.0.0.1", 1);
    server_.Get(kPath, std::move(answer));
    // Started after the route is set. The thread is the last member, so it is joined before the
    // server it uses is destroyed.
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    while (port_ > 0 && !server_.is_running()) std::this_thread::yield();
}

LevelServer::LevelServer(const std::string& body, int status)
    : LevelServer([=](const httplib::Request& /*request*/, httplib::Response& response) {
          response.status = status;
          response.set_content(body, "application/zip");
      }) {}

// Stopping makes the listening call return; without it, joining the thread would wait for ever.
LevelServer::~LevelServer() { server_.stop(); }

PackageAddress LevelServer::addressFor(std::string_view bytes) const {
    return {"http://127.0.0.1:" + std::to_string(port_) + kPath, sha256Of(bytes)};
}

}  // namespace plumwick

#pragma once

#include <thread>

#include "server/local_server.h"

namespace Tavro::Server {

/// The server inside the game: it runs on a thread of its own, by the system's clock, for as long as this
/// lives, or until its disk fails to keep what it stored.
class ServerThread {
public:
    /// Listens when this returns. Throws as `LocalServer` does.
    explicit ServerThread(const ServerOptions& options);

    int port() const { return port_; }

private:
    SystemClock clock_;
    LocalServer server_;
    int port_;
    std::jthread thread_;
};

}  // namespace Tavro::Server

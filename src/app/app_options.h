#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace Tavro::App {

/// Where the game server is. The port is the usual one unless given.
struct ServerAddress {
    std::string host;
    int port = 0;
    /// For the game's own server: starts it unless it runs, and gives its port. Throws Server::DiskFull while
    /// its folder has no room, and start-up then tries again.
    std::function<int()> startOwn;
    /// The folder of the game's own server; empty for another's.
    std::string ownFolder;
};

/// What the command line asks of the game.
struct AppOptions {
    /// None runs the server inside the game, on loopback.
    std::optional<ServerAddress> server;
    /// Empty for the user's own.
    std::string dataFolder;
};

/// Either the options, or the exit code of a run that has already said all it had to: `--help`, `--version`
/// or a mistake, which it explains on the standard error stream.
std::variant<AppOptions, int> ParseOptions(int argc, const char* const* argv);

/// "HOST" or "HOST:PORT", for a port from 1 to 65535. None for anything else.
std::optional<ServerAddress> ParseServerAddress(const std::string& text);

}  // namespace Tavro::App

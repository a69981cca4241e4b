#include <cstdio>
#include <optional>

#include <fmt/core.h>

#include "app/app_options.h"
#include "app/tavro_app.h"
#include "core/clock.h"
#include "core/random.h"
#include "engine/platform/platform.h"
#include "engine/runtime.h"
#include "server/server_thread.h"
#include "server/store/database.h"

namespace {

using namespace Tavro;

/// The whole run of the game, from the window's opening to its closing.
void Play(const App::AppOptions& options) {
    const SystemClock clock;
    Random random = Random::FromEntropy();
    Engine::Runtime runtime({.dataFolder = options.dataFolder}, clock, random);

    std::optional<Server::ServerThread> localServer;
    App::ServerAddress server = options.server.value_or(App::ServerAddress{});
    if (!options.server) {
        // Only this machine can reach it, and its world is kept beside the player's settings.
        const std::string folder = Engine::Platform::dataFolder() + "/local-server";
        const auto start = [&localServer, folder] {
            if (!localServer) {
                // The player has no operator's console to put a lost database back from. A new world
                // loses nothing: the game keeps the account that it does not know aside and takes it up
                // again once the database is back, and no id of the old world is given again meanwhile.
                localServer.emplace(Server::ServerOptions{.dataFolder = folder, .newWorld = true});
            }
            return localServer->port();
        };
        // Any other fault ends the game here, with its message; start-up shows a full disk, and waits for
        // room.
        try {
            start();
        } catch (const Server::DiskFull&) {
        }
        server = {.host = "127.0.0.1", .startOwn = start, .ownFolder = folder};
    }
    App::TavroApp game(runtime, server);
    runtime.Run();
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = App::ParseOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) {
        return *exitCode;
    }
    try {
        Play(std::get<App::AppOptions>(parsed));
        if (Engine::Platform::relaunchRequested()) {
            Engine::Platform::ExecuteAgain(argv);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tavro: %s\n", error.what());
        return 1;
    }
    return 0;
}

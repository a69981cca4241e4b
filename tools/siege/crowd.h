#pragma once

#include <string>
#include <vector>

namespace Tavro::Siege {

/// What a crowd of links runs against: its own `tavro-server`, started on a port and a folder of its own.
struct CrowdSetup {
    std::string program;
    std::vector<std::string> serverOptions;
    /// Hostile addresses, from 127.1.x.y, and the signed-in links from each.
    int addresses = 17;
    int linksPerAddress = 31;
    /// Honest players, from 127.2.0.x, who sign in once the crowd is in.
    int players = 20;
    /// Writers that keep the server busy in `stop`, and the seconds before it is asked to stop.
    int writers = 50;
    double seconds = 3;
};

/// `full`: the hostile links sign in and ping every 30 s, then the players sign in, as the game would: told
/// that the server is full, or cut off, each tries again five seconds later.
int RunFullHouse(const CrowdSetup& setup);
/// `stop`: the writers rename their players back to back; the server is sent SIGTERM, and timed until it
/// exits. Then it is started again on its folder, and every rename that was answered must be there.
int RunStopUnderLoad(const CrowdSetup& setup);

}  // namespace Tavro::Siege

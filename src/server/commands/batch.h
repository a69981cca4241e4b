#pragma once

#include "server/world/world.h"

namespace Tavro::Server {

class Interference;
class Matchmaker;

struct BatchContext {
    World& world;
    Matchmaker& matchmaker;
    Interference& interference;
    PlayerID player;
    std::string host;
    std::string peer;
};

/// Runs a batch of commands up to the first that fails, each stored before the next begins. The game sends a
/// command again until it is confirmed, so batches overlap; none is ever run twice. A batch that reaches too
/// far past the account's last command throws RequestError, and none of it runs.
Json ExecuteBatch(const BatchContext& context, const Json& params);

/// At the start of a session: an account whose command ids have been run up near the top numbers its
/// commands from the start again, as the session's answer then tells the game.
void RenewWornOutCommandIDs(Account& account);

}  // namespace Tavro::Server

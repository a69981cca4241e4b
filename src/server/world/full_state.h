#pragma once

#include "server/world/world.h"

namespace Tavro::Server {

/// Catches up with the time that the player was away, and returns all that the game starts from: the
/// catalogues and the player's state.
Json LoadFullState(World& world, Player& player);

}  // namespace Tavro::Server

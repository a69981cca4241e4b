#pragma once

#include "server/world/world.h"

namespace Tavro::Server {

/// The computer drivers of a player's clan take a turn: they give cards, ask for some, answer, or join. They
/// live only while a player is there to see it.
void LiveClanLife(World& world, PlayerID witness);

}  // namespace Tavro::Server

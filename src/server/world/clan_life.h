#pragma once

#include "server/world/world.h"

namespace Tavro::Server {

/// The computer drivers of a player's clan take a turn: they give cards, ask for some, answer, or join. They
/// live only while a player is there to see it.
void LiveClanLife(World& world, PlayerID witness);

/// Any clan's computer drivers now and then talk, ask one another for cards and give them, so that a clan
/// that a player looks at reads as alive and its week's gifts count up.
void LiveAmongThemselves(World& world, const Clan& clan);

/// A new clan of computer drivers begins with a few hours of such talk behind it.
void StartTheChat(World& world, const Clan& clan);

}  // namespace Tavro::Server

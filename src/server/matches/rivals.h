#pragma once

#include "server/matches/match.h"
#include "server/world/championships.h"

namespace Tavro::Server {

/// A computer driver for a rated race, with a car about as quick as the player's. The arena's usual deck
/// pulls a little at that, so a player who is ahead of it wins more often, and one behind it less.
Racer DrawRival(World& world, const Racer& player);
/// A beginner in a stock car, for the tutorial.
Racer DrawNovice(World& world);
/// Another entrant, driven by the computer. Only the player's time counts.
Racer ChampionshipRival(World& world, const Championship& championship);
/// A career stage with its rules, and with its rival if it has one: the same car at every attempt.
Match StageMatch(const World& world, const Racer& player, int series, int stage);

}  // namespace Tavro::Server

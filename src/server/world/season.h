#pragma once

#include "server/world/world.h"

namespace Tavro::Server {

/// Seasons follow one another without a gap, and all have the same stages.
int CurrentSeason(const World& world);
Json DescribeSeason(const World& world, int season);
/// Counts only while the player's season is still running.
void AddSeasonProgress(const World& world, Player& player, int points);

}  // namespace Tavro::Server

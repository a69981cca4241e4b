#pragma once

#include "server/world/world.h"

namespace Tavro::Server {

/// A player in a list: a leaderboard, a clan, a chat.
Json ShortProfile(const World& world, const Player& player);
Json FullProfile(const World& world, const Player& player);
Json DescribeStatistics(const Player& player);

}  // namespace Tavro::Server

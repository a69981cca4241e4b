#pragma once

#include "server/world/world.h"

namespace Tavro::Server {

// Each of these tells the player's game what it has changed.

void LearnFeature(World& world, Player& player, PlayerFlagFeature feature);
void SetShopFlags(World& world, Player& player, std::uint64_t flags);

void SetStatistic(World& world, Player& player, StatisticMetric metric, int value);
void CountStatistic(World& world, Player& player, StatisticMetric metric);

/// Moves the player between arenas as well. Returns the change that was made, since no rating is negative.
int ChangeRating(World& world, Player& player, int change);
void CountPathWin(World& world, Player& player);

/// Refuses if the balance is short.
void Spend(int& balance, int price);
/// Adds to a balance, which stops at the largest int as the game's own sums do. Gives the new balance.
int Earn(int& balance, int amount);

}  // namespace Tavro::Server

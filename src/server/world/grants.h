#pragma once

#include "rules/reward_type.h"
#include "server/world/world.h"

namespace Tavro::Server {

// Each gives the player something, and returns it as the "granted reward" that the game applies and shows.
// What the player has already is paid out in silver or gold.

/// For keys, gold, silver and tickets.
Json GrantCurrency(Player& player, RewardType currency, int count);
Json GrantCards(World& world, Player& player, CardID card, int count);
Json GrantCar(World& world, Player& player, CarPrefabID car);
Json GrantKit(World& world, Player& player, CarPrefabID car, int variant);
Json GrantPaint(Player& player, PaintID paint);
Json GrantDisc(Player& player, int disc);
/// Opens it at once.
Json GrantChest(World& world, Player& player, Chest chest);
Json GrantSeasonPass(Player& player);

/// A reward as the catalogue writes it. Several chests are several grants.
Json::List GrantReward(World& world, Player& player, const Json& reward);
/// For grants that answer no command.
void PushGrants(World& world, const Player& player, Json::List granted);

}  // namespace Tavro::Server

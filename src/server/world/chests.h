#pragma once

#include "server/world/world.h"

namespace Tavro::Server {

Json DescribeChest(Chest chest);
int ArenaOf(Chest chest, const Player& owner);
/// With the season pass such a chest needs no wait and holds twice as much.
bool IsCoveredByPass(const Player& player, Chest chest);

/// Draws the content and gives it to the player. Returns it as the game reads it.
Json OpenChest(World& world, Player& player, Chest chest);

/// The chest for a rated race that was won in an arena.
Chest DrawRaceChest(World& world, int arena);
/// Into the first free slot; false if there is none.
bool PlaceChest(World& world, Player& player, Chest chest);
/// Makes ready what has waited long enough at this time.
void FinishChestsDue(Player& player, int time);

}  // namespace Tavro::Server

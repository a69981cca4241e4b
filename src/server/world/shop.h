#pragma once

#include "server/world/world.h"

namespace Tavro::Server {

/// If a new day has begun.
void RenewDailyOffers(World& world, Player& player);
Json DescribeDailyOffers(const Player& player);

/// Makes every offer that the player's arena or the date has earned, once.
void MakeSpecialOffers(World& world, Player& player);
/// Whether or not it is earned.
void MakeSpecialOffer(World& world, Player& player, SpecialOfferID id);
/// Refuses unless the offer is running and that product of it is not sold out.
void CountSpecialPurchase(World& world, Player& player, SpecialOfferID id, int product);
Json DescribeSpecialOffers(const World& world, const Player& player);

/// If the running promotion is about this kind of chest, adds its step, and in the end its car, to the
/// content.
void CountPromoChest(World& world, Player& player, ChestType type, Json& content);

}  // namespace Tavro::Server

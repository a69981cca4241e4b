/*
 * Turns a player's state into the JSON that others see: a short form for lists and a full one with
 * car, deck, clan and statistics. Both only read the world, and look the clan up by player since
 * the player holds no clan id. Optional parts are left out rather than sent blank.
 */
#include "server/world/profile.h"

#include "server/world/garage.h"

namespace Tavro::Server {
namespace {

/// A third of the computer drivers are about at any time, and they change every hour.
bool SeemsOnline(const World& world, const Player& player) {
    // Driver 5 seems online in hour 1 of the server clock, as (5 + 1) % 3 is 0, and next in hour
    // 4.
    return player.isComputer ? (player.id + static_cast<PlayerID>(world.now() / 3600)) % 3 == 0
                             : world.IsOnline(player.id);
}

}  // namespace

Json ShortProfile(const World& world, const Player& player) {
    Json profile = Json::Map{{"uid", player.id}, {"name", player.name}, {"mmr", player.rating}};
    if (SeemsOnline(world, player)) {
        profile["o"] = 1;
    }
    // ClanOf walks through the clans one by one, so a long list of profiles repeats that walk for
    // each player.
    if (const Clan* clan = world.ClanOf(player.id)) {
        profile["clnn"] = clan->name;
    }
    return profile;
}

Json FullProfile(const World& world, const Player& player) {
    // Deck and car are both taken from this one loadout, so they belong together.
    const Loadout loadout = LoadoutOf(world.catalogue(), player, player.garage.activeCar);
    Json profile = Json::Map{
        {"common", Json::Map{{"uid", player.id},
                             {"name", player.name},
                             {"mmr", player.rating},
                             {"maxArena", player.maxArena},
                             {"totalDonation", player.totalDonation}}},
        {"deck", loadout.deck.ToJSON()},
        {"car", DescribeCar(loadout)},
        {"stats", DescribeStatistics(player)},
    };
    if (const Clan* clan = world.ClanOf(player.id)) {
        profile["clan"] =
            Json::Map{{"id", clan->id}, {"name", clan->name}, {"role", clan->RoleOf(player.id)}};
    }
    return profile;
}

Json DescribeStatistics(const Player& player) {
    using enum StatisticMetric;
    // A statistic that was never set reads as 0, so the ten keys are present even for a newcomer.
    return Json::Map{
        {"wins", player.Statistic(winsCount)},
        {"races", player.Statistic(raceCount)},
        {"chests", player.Statistic(chestOpened)},
        {"quests", player.Statistic(questComplited)},
        {"offers", player.Statistic(offerBought)},
        {"cardUpdateCount", player.Statistic(cardUpdateCount)},
        {"carsCount", player.Statistic(carsCount)},
        {"bestTimeQ", player.Statistic(bestTime_Quarter)},
        {"bestTimeM", player.Statistic(bestTime_Mile)},
        {"bestSpeed", player.Statistic(bestSpeed)},
    };
}

}  // namespace Tavro::Server

#pragma once

#include "rules/race/race_info.h"
#include "server/world/world.h"

namespace Tavro::Server {

/// One round of one of the catalogue's championships. Rounds follow each other without a gap, and each takes
/// its entries during the one before. All of it follows from the id, so only the players' entries are stored.
struct Championship {
    ChampionshipID id = 0;
    const Json* rules = nullptr;
    int start = 0;
    int end = 0;

    /// Refuses an id that names none.
    static Championship Find(const World& world, ChampionshipID id);

    RaceInfo raceInfo() const;
    const Json& limits() const { return rules->GetJSON("cnst"); }
    bool TakesEntries(int time) const;
    bool AllowsTry(const ChampionshipEntry& entry) const;
};

struct Standing {
    PlayerID player = 0;
    ChampionshipEntry entry;
    /// From 1; 0 without a time.
    int place = 0;
};

/// A car and the player's deck, as far as the championship's limits allow it.
struct LimitedLoadout {
    Loadout loadout;
    int cardsLeftOut = 0;
    int cardsLowered = 0;
};

LimitedLoadout ApplyLimits(const Catalogue& catalogue, const Championship& championship, Player player,
                           CarPrefabID car);

/// Every entrant, computer drivers included: those with a time first, by their places.
std::vector<Standing> StandingsOf(const World& world, const Championship& championship);
Json DescribeStanding(const World& world, const Standing& standing);
/// That of a player who has entered.
Json DescribeEntry(const World& world, const Championship& championship, PlayerID player);
/// What is running and what is next in a pool, and what the player has lately been part of.
Json ListChampionships(const World& world, const Player& player, int pool);

void AnnounceEntrantCount(World& world, const Championship& championship);
/// `time` is 0 for a try that did not reach the finish.
void RecordTry(World& world, Player& player, ChampionshipID id, float time);
/// Pays the prizes of those that have ended, and forgets the old ones.
void SettleChampionships(World& world, PlayerID player);
/// Ends it early and without prizes. Its entrants get a ticket back.
void StopChampionship(World& world, ChampionshipID id);

}  // namespace Tavro::Server

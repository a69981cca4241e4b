/*
 * Runs championships whose rounds follow from the clock and the catalogue, so that only the
 * players' entries are stored. Championship::Find turns an id back into rules and times, and
 * StandingsOf works out the ranking anew at each call, filling it up with computer drivers whose
 * results depend on the id and the time. RecordTry updates an entry while the championship runs,
 * and SettleChampionships pays the prize after its end and later clears the entry away.
 * StopChampionship closes the entries early instead.
 */
#include "server/world/championships.h"

#include <algorithm>
#include <limits>

#include "rules/protocol/championship_events.h"
#include "rules/protocol/ending_events.h"
#include "server/world/drivers.h"
#include "server/world/garage.h"
#include "server/world/grants.h"
#include "server/world/progress.h"

namespace Tavro::Server {
namespace {

/// An id is the round times this, plus the place in the catalogue.
constexpr ChampionshipID kIdsPerRound = 100;
// The world must hold at least this many computer players, or StandingsOf throws at `drivers.at`.
constexpr int kComputerEntrants = 9;
// In seconds, like the other times here: one day.
constexpr int kKeptAfterEnd = 86400;

ChampionshipID RoundAt(const Json& rules, int time) {
    // Seconds become minutes first. With an offset of 30 and rounds of 60 minutes, time 9000 is
    // minute 150, and (150 - 30) / 60 gives round 2. Championship::Find does the reverse.
    return static_cast<ChampionshipID>((time / 60 - rules.GetInt("offset")) / rules.GetInt("minutes"));
}

/// A list in the form of the championship messages: a map with the keys "place1", "place2" and so on.
Json Numbered(const std::string& prefix, int first, const Json& list) {
    Json map = Json::Map{};
    for (const Json& item : list) {
        map[prefix + std::to_string(first++)] = item;
    }
    return map;
}

Json DescribePrize(const Json& prize) {
    // Rewards are numbered from 0, while places are numbered from 1.
    return Numbered("reward", 0, prize);
}

/// Each sets its time at some moment of the round's first half.
Standing ComputerStanding(const World& world, const Championship& championship, Random& random,
                          PlayerID driver) {
    const Catalogue& catalogue = world.catalogue();
    const int carClass = championship.limits().GetInt("cls");
    const Json& cars = Required(FindBy(catalogue.files.collections["grg"], "carClass", carClass))["_list"];
    // For class 1 of 8 arenas this is 2 / 8 = 0.25, and the garage is then built with a strength
    // between 0.1 and 0.25.
    const float strength = static_cast<float>(carClass + 1) / static_cast<float>(catalogue.arenaCount());

    Player owner;
    BuildGarage(catalogue, random, owner, strength * random.Range(0.4f, 1.0f));
    const auto car = random.Pick(cars.items()).GetEnum<CarPrefabID>("cid");
    ChampionshipEntry entry{ApplyLimits(catalogue, championship, owner, car).loadout};
    // Everything random is drawn before the clock is looked at. If the draws depended on the time,
    // the drivers that follow would get other numbers, and their results would change during the
    // round.
    const int racesAt = championship.start + random.Range(0, (championship.end - championship.start) / 2);
    const int tries = random.Range(0, championship.limits().GetInt("allowedRacesCount")) + 1;
    // A reference time of 60 seconds becomes one between 59.7 and 61.2.
    const float form = random.Range(0.995f, 1.02f);
    // Until then the entry keeps its defaults, with no tries and no time, and so gets no place.
    if (world.now() >= racesAt) {
        entry.tries = tries;
        entry.bestTime = ReferenceTime(catalogue, *entry.loadout, championship.raceInfo().length) * form;
    }
    return {driver, entry};
}

Standing StandingOf(const std::vector<Standing>& standings, PlayerID player) {
    const auto found = std::ranges::find(standings, player, &Standing::player);
    // The player must have entered, since only entries with a loadout are in the standings.
    Require(found != standings.end());
    return *found;
}

int CountEntrants(const World& world, ChampionshipID id) {
    const auto hasEntered = [&](const auto& each) {
        return ValueAt(each.second.championships, id).loadout.has_value();
    };
    return kComputerEntrants + static_cast<int>(std::ranges::count_if(world.players(), hasEntered));
}

Json Describe(const World& world, const Championship& championship, const Player& player) {
    const Json& rules = *championship.rules;
    Json described = Json::Map{
        {"_id", championship.id},
        {"_ctp", 1},
        {"_st", championship.start},
        {"_et", championship.end},
        {"_tcost", rules["tickets"]},
        {"handler", rules["handler"]},
        {"cnst", rules["cnst"]},
        {"rewards", Numbered("place", 1, Json::ListOf(rules["rewards"], DescribePrize))},
        {"pCount", CountEntrants(world, championship.id)},
        {"preregistred", player.championships.count(championship.id)},
    };
    // An entry may exist without a loadout. It counts as "preregistred" above but has no standing,
    // so DescribeEntry cannot be called for it.
    if (ValueAt(player.championships, championship.id).loadout) {
        described["_prt"] = DescribeEntry(world, championship, player.id);
    }
    return described;
}

void PayPrize(World& world, Player& player, const Championship& championship) {
    const int place = StandingOf(StandingsOf(world, championship), player.id).place;
    // Places begin at 1 and the list of rewards at 0.
    const Json& prize = (*championship.rules)["rewards"].GetArray(place - 1);
    for (const Json& reward : prize) {
        GrantReward(world, player, reward);
    }
    world.Push(player.id,
               Protocol::ChampionshipEntryUpdated{.championship = championship.id,
                                                  .entry = DescribeEntry(world, championship, player.id)});
    world.Push(player.id, Protocol::ChampionshipEnded{.rewards = DescribePrize(prize)});
}

}  // namespace

Championship Championship::Find(const World& world, ChampionshipID id) {
    const Json& rules =
        world.catalogue().files.championships["list"].GetJSON(static_cast<int>(id % kIdsPerRound));
    // Id 207 is place 7 of round 2. The limit on the round keeps the times below within an int: a
    // round before the last that fits can have both its start and its end computed without
    // overflow.
    Require(!rules.empty() && id / kIdsPerRound < RoundAt(rules, std::numeric_limits<int>::max()));
    const int start =
        (static_cast<int>(id / kIdsPerRound) * rules.GetInt("minutes") + rules.GetInt("offset")) * 60;
    return {id, &rules, start, start + rules.GetInt("minutes") * 60};
}

RaceInfo Championship::raceInfo() const {
    const Json& race = rules->GetJSON("handler");
    return {race.GetEnum<RaceType>("raceType"), race.GetEnum<RaceLength>("mapLength"),
            race.GetEnum<MapID>("map")};
}

bool Championship::TakesEntries(int time) const {
    // Entries are open for as long before the start as the championship itself lasts. One from
    // 9000 to 12600 takes them from 5400 to 8999.
    return time < start && start - time <= end - start;
}

bool Championship::AllowsTry(const ChampionshipEntry& entry) const {
    // Says nothing about the time; RecordTry checks the end itself.
    return entry.loadout && !entry.isSettled && entry.tries < limits().GetInt("allowedRacesCount");
}

// Takes the player by value on purpose: the deck and the card levels are changed below, and the
// real garage must keep its own.
LimitedLoadout ApplyLimits(const Catalogue& catalogue, const Championship& championship, Player player,
                           CarPrefabID car) {
    const auto maxTier = championship.limits().GetEnum<CardTier>("tConstraint");
    const int maxLevel = championship.limits().GetInt("lConstraint");
    DeckCards& deck = player.garage.decks.at(static_cast<std::size_t>(player.garage.activeDeck));

    LimitedLoadout limited;
    // Cards of too high a tier leave the deck before the levels are lowered, so a card is counted
    // as left out or as lowered, but not as both.
    limited.cardsLeftOut = static_cast<int>(std::erase_if(
        deck, [&](const auto& slot) { return catalogue.cards.GetPrefab(slot.second)->Tier > maxTier; }));
    for (const auto& [slot, card] : deck) {
        if (int& level = player.garage.cards[card].level; level > maxLevel) {
            level = maxLevel;
            ++limited.cardsLowered;
        }
    }
    // Has to come last, to be made from the deck and levels as limited above.
    limited.loadout = LoadoutOf(catalogue, player, car);
    return limited;
}

std::vector<Standing> StandingsOf(const World& world, const Championship& championship) {
    std::vector<Standing> standings;
    std::vector<PlayerID> drivers;
    for (const auto& [id, player] : world.players()) {
        if (player.isComputer) {
            drivers.push_back(id);
        } else if (const ChampionshipEntry entry = ValueAt(player.championships, championship.id);
                   entry.loadout) {
            standings.push_back({id, entry});
        }
    }
    // The seed is the id, so each call picks the same drivers with the same results as long as the
    // computer players stay the same. That is why these standings need not be stored.
    Random random(championship.id);
    random.Shuffle(drivers);
    for (std::size_t i = 0; i < kComputerEntrants; ++i) {
        standings.push_back(ComputerStanding(world, championship, random, drivers.at(i)));
    }
    // Entries without a time go last, as false sorts before true. The sort is stable and the real
    // players were added first, so at equal times they stay ahead of the computer drivers.
    std::ranges::stable_sort(standings, {}, [](const Standing& each) {
        return std::pair(each.entry.bestTime == 0, each.entry.bestTime);
    });
    for (int place = 0; Standing & standing : standings) {
        // Best times of 61, 0 and 59 are sorted to 59, 61, 0 and get the places 1, 2 and 0, where
        // 0 means no place.
        standing.place = standing.entry.bestTime > 0 ? ++place : 0;
    }
    return standings;
}

Json DescribeStanding(const World& world, const Standing& standing) {
    const Clan* clan = world.ClanOf(standing.player);
    return Json::Map{
        {"playerId", standing.player},
        {"playerName", world.players().at(standing.player).name},
        {"playerClanName", clan ? clan->name : ""},
        {"car", standing.entry.loadout->car},
        {"deck", standing.entry.loadout->deck.ToJSON()},
        {"place", standing.place},
        {"bestTime", standing.entry.bestTime},
        {"cnt", standing.entry.tries},
    };
}

Json DescribeEntry(const World& world, const Championship& championship, PlayerID player) {
    // Builds the complete standings for a single row, computer drivers included.
    return DescribeStanding(world, StandingOf(StandingsOf(world, championship), player));
}

Json ListChampionships(const World& world, const Player& player, int pool) {
    std::set<ChampionshipID> ids;
    for (ChampionshipID index = 0; const Json& rules : world.catalogue().files.championships["list"]) {
        const ChampionshipID running = RoundAt(rules, world.now()) * kIdsPerRound + index++;
        // The running round and the next one, whose entries may be open: place 7 in round 2 gives
        // 207 and 307. The set removes the repeats when the player's own entries are added below.
        ids.insert({running, running + kIdsPerRound});
    }
    for (const auto& [id, entry] : player.championships) {
        if (entry.loadout) {
            ids.insert(id);
        }
    }
    Json listed;
    for (const ChampionshipID id : ids) {
        if (const Championship championship = Championship::Find(world, id);
            championship.rules->GetInt("pool") == pool) {
            listed.Append(Describe(world, championship, player));
        }
    }
    return Numbered("champ", 0, listed);
}

void AnnounceEntrantCount(World& world, const Championship& championship) {
    for (const PlayerID player : world.online()) {
        world.Push(player,
                   Protocol::ChampionshipEntrantCount{.pool = championship.rules->GetInt("pool"),
                                                      .championship = championship.id,
                                                      .count = CountEntrants(world, championship.id)});
    }
}

void RecordTry(World& world, Player& player, ChampionshipID id, float time) {
    const Championship championship = Championship::Find(world, id);
    // Looks the entry up without touching the map; the brackets below would add an empty entry for
    // a player who has none.
    if (!championship.AllowsTry(ValueAt(player.championships, id)) || world.now() >= championship.end) {
        return;
    }
    ChampionshipEntry& entry = player.championships[id];
    // A try counts even without a valid time; a time of 0 or less leaves the best one as it was.
    ++entry.tries;
    if (time > 0 && (entry.bestTime == 0 || time < entry.bestTime)) {
        entry.bestTime = time;
    }
    // The entry is described from the world's own players, so `player` must be one of them for the
    // message to show this try.
    world.Push(player.id, Protocol::ChampionshipEntryUpdated{
                              .championship = id, .entry = DescribeEntry(world, championship, player.id)});
}

void SettleChampionships(World& world, PlayerID player) {
    // Goes through a copy, because the loop erases from the player's own map.
    for (const auto& [id, entry] : std::map(world.players().at(player).championships)) {
        const Championship championship = Championship::Find(world, id);
        if (entry.loadout && !entry.isSettled && world.now() >= championship.end) {
            PayPrize(world, world.Edit(player), championship);
            world.Edit(player).championships[id].isSettled = true;
        } else if (world.now() >= championship.end + kKeptAfterEnd) {
            world.Edit(player).championships.erase(id);
        }
    }
}

void StopChampionship(World& world, ChampionshipID id) {
    for (const auto& [playerID, player] : world.players()) {
        if (const ChampionshipEntry entry = ValueAt(player.championships, id);
            entry.loadout && !entry.isSettled) {
            Player& entrant = world.Edit(playerID);
            // Being settled, the entry takes no more tries and SettleChampionships pays no prize
            // for it; the entrant gets a ticket instead.
            entrant.championships[id].isSettled = true;
            Earn(entrant.tickets, 1);
            world.Push(playerID, Protocol::ChampionshipForcedEnded{.championship = id});
        }
    }
}

}  // namespace Tavro::Server

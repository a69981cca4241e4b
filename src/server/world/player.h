#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/json.h"
#include "rules/cards/deck_snapshot.h"
#include "rules/cars/car_prefab.h"
#include "rules/chest.h"
#include "rules/meta/player_ids.h"
#include "rules/meta/progress_ids.h"
#include "rules/meta/shop_ids.h"

// Everything that is kept of a player, as plain values. Times are server seconds. A field lasts beyond the
// process only if store/records.cpp lists it.
namespace Tavro::Server {

using PlayerID = std::uint64_t;
using ClanID = std::uint64_t;
using ChampionshipID = std::uint64_t;

/// What a map holds under a key, or else a blank value.
template <class Key, class Value>
Value ValueAt(const std::map<Key, Value>& map, Key key) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : Value{};
}

struct Account {
    std::string sealedSecret;
    /// The public id of the game-services account that is bound; empty for none.
    std::string gameServices;
    int since = 0;
    int sessions = 0;
    /// Every request id that the account has used, in any session, is below this; 0 in a record stored before
    /// the server kept it.
    std::uint64_t requestIDsBelow = 0;
    int lastExecutedCommand = 0;
    /// The last command that was refused, and the last of those that the client undid with it.
    int firstRefusedCommand = 0;
    int lastRefusedCommand = 0;
    /// The server time until which the renames so far use up the account's allowance of them.
    int renamesUntil = 0;
};

struct OwnedCard {
    int level = 0;
    int count = 0;
    bool isNew = false;
};

using DeckCards = std::map<DeckSlot, CardID>;

struct OwnedCar {
    /// False while the player has only a kit for it.
    bool isOpen = false;
    int activeVariant = 0;
    /// The variants that are open.
    std::map<int, CarVisual> looks;
};

struct Garage {
    std::map<CardID, OwnedCard> cards;
    /// Only those that the player has changed.
    std::map<CardID, Json> configs;
    std::array<DeckCards, 3> decks;
    int activeDeck = 0;
    std::map<CarPrefabID, OwnedCar> cars;
    /// Only lent until the first car is chosen.
    CarPrefabID activeCar = CarPrefabID::VwGolfGT6;
    std::set<PaintID> paints;
    std::set<int> discs;
};

struct Chest {
    ChestType type = ChestType::none;
    /// 0 stands for the highest arena that its owner has reached.
    int arena = 0;
};

struct ChestSlot {
    /// Never `blocked`: the client works that out.
    BoxSlotState state = BoxSlotState::empty;
    Chest chest;
    int readyAt = 0;
};

struct Career {
    int pathScore = 0;
    std::set<int> pathTaken;
    std::set<int> ladderTaken;
    /// Stages passed, by series.
    std::map<int, int> series;
    std::map<AchivementID, int> achievementStages;
    /// Won in the last rated race. The client collects it once it is back in the garage.
    int uncollectedSilver = 0;
};

struct SeasonPass {
    int season = 0;
    int progress = 0;
    bool hasPass = false;
    /// Two bits for each stage: the free reward, then that of the pass.
    std::uint32_t taken = 0;
};

struct QuestTask {
    QuestTaskID id = QuestTaskID::undef;
    int target = 0;
    int progress = 0;
    int experience = 0;
    int silver = 0;
    float parameter = 0;
};

struct QuestSlot {
    std::optional<QuestTask> task;
    int cooldownEnd = 0;
};

struct Quests {
    int cycleEnd = 0;
    int nextSkip = 0;
    int boxProgress = 0;
    std::set<int> boxesTaken;
    std::array<QuestSlot, 3> slots;
};

struct DailyOffer {
    DailyOfferType type = DailyOfferType::silver;
    CardID card = CardID::none;
    int count = 0;
    DailyOfferCurrency currency = DailyOfferCurrency::free;
    int price = 0;
    bool isTaken = false;
};

struct SpecialOffer {
    int end = 0;
    /// For each of its products.
    std::vector<int> bought;
};

struct Shop {
    int dailyCycle = -1;
    std::vector<DailyOffer> daily;
    /// Expired ones stay, so that none is made twice.
    std::map<SpecialOfferID, SpecialOffer> special;
    int promoChestsBought = 0;
};

/// A car and its cards, frozen for a race.
struct Loadout {
    CarPrefabID car = CarPrefabID::VwGolfGT6;
    CarVisual visual;
    DeckSnapshot deck;
};

struct ChampionshipEntry {
    /// Nothing while the player is only registered.
    std::optional<Loadout> loadout;
    int tries = 0;
    /// Seconds; 0 until a try is finished.
    float bestTime = 0;
    bool isSettled = false;
};

struct Player {
    PlayerID id = 0;
    std::string name;
    bool isComputer = false;
    Account account;

    int silver = 0;
    int gold = 0;
    int keys = 0;
    int tickets = 0;
    int experience = 0;
    int rating = 0;
    int arena = 1;
    int maxArena = 1;
    std::uint64_t featureFlags = 0;
    std::uint64_t shopFlags = 0;
    std::map<StatisticMetric, int> statistics;

    Garage garage;
    std::array<ChestSlot, kChestSlotCount> chests;
    Career career;
    SeasonPass season;
    Quests quests;
    Shop shop;
    std::map<ChampionshipID, ChampionshipEntry> championships;

    int nextCardRequest = 0;
    int totalDonation = 0;
    std::vector<ClanID> invitations;

    bool Knows(PlayerFlagFeature feature) const { return featureFlags & static_cast<std::uint64_t>(feature); }
    int Statistic(StatisticMetric metric) const { return ValueAt(statistics, metric); }
};

}  // namespace Tavro::Server

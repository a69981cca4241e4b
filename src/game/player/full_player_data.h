/*
 * Holds a player's profile as plain values, which FullPlayerData::Parse fills from one JSON
 * object.
 */
#pragma once

#include <cstdint>
#include <string>

#include "catalogues/car_info.h"
#include "game/clans/clan_data.h"
#include "rules/cards/deck_snapshot.h"

namespace Tavro {

struct PlayerStatistic {
    // Returns a whole new value, so assigning it also replaces every statistic held before. The
    // fields' order must match the designated initializers in its body.
    static PlayerStatistic Parse(const Json& source);

    int winsCount = 0;
    int raceCount = 0;
    int chestOpened = 0;
    int quests = 0;
    int offers = 0;
    int cardUpdateCount = 0;
    int carsCount = 0;
    /// Seconds; 0 for no time yet.
    float bestQuarter = 0;
    float bestMile = 0;
    /// Metres per second.
    float bestSpeed = 0;
};

/// Any player's profile.
struct FullPlayerData {
    void Parse(const Json& source);

    std::uint64_t uid = 0;
    std::string name;
    int mmr = 0;
    int maxArena = 0;
    int totalDonation = 0;
    DeckSnapshot activeDeck;
    CarInfo activeCar;
    PlayerClanData playerClanData;
    PlayerStatistic statistic;
};

}  // namespace Tavro

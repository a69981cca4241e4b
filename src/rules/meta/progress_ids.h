/*
 * Numbers the quest tasks, achievements, season rewards and leaderboards. A quest task's number
 * travels from server to game in `QuestProgressChanged`, so a number in use has to keep its
 * meaning at both ends.
 */
#pragma once

#include <cstdint>

#include "core/enum_names.h"

namespace Tavro {

enum class QuestTaskID {
    undef = 0,
    race_win_any_race = 1,
    race_win_any_race_row = 2,
    race_lose_any_race = 3,
    race_win_with_common = 4,
    race_shift_perfect_any = 30,
    race_shift_win_no_perect = 31,
    race_start_perfect = 35,
    race_start_perfect_row = 36,
    race_earn_rating = 60,
    race_earn_silver = 61,
    race_better_speed = 70,
    race_win_slower = 71,
    race_win_less_to60 = 72,
    race_head_to_head = 73,
    misc_open_chests = 100,
    misc_upgrade_card = 101,
    misc_earn_silver_chest = 102,
    misc_earn_any_cards = 103,
};

// Numbered by position after `winner`, up to 9 for `updater`. An entry put in the middle would
// renumber those below it, so a new one belongs at the end.
enum class AchivementID {
    winner = 1,
    racer,
    chestOpen,
    questMaster,
    shopBuyer,
    bestQuarter,
    donator,
    collector,
    updater
};

NAMED_ENUM(SeasonRewardType, int, silver = 1, gold, chest, car, carStyle);

enum class LeaderboardID {
    clan_rating = 1,
    playersByRating = 10,
    playersByTime402 = 12,
    playersByTime1609 = 13,
    playersBySpeed = 14,
    playersByDonation = 15,
};

}  // namespace Tavro

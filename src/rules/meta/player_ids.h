#pragma once

#include <cstdint>

#include "core/enum_names.h"

namespace Tavro {

enum class PlayerFlagScope { common = 1, shop, feature };

/// The steps of the tutorial that a player has behind them.
enum class PlayerFlagFeature : std::uint64_t {
    gameFirstStart = 1,
    gameSelectCar = 2,
    gameFirstMmrRace = 4,
    gameFirstPersChest = 8,
    gamePersonalQuests = 16,
    gamePersonalNamed = 32,
    gameAccoundBindGoogle = 64,
    cardsInstall = 1024,
    cardsUpgrade = 2048,
    cardsConfig = 4096,
    _other = 1048576,
};

enum class BoxSlotState { empty, idle, ready, opening, blocked };

/// Times are counted in milliseconds, and the speed in millimetres per second.
enum class StatisticMetric {
    bestTime_Quarter = 10,
    bestTime_Mile = 11,
    bestSpeed = 12,
    winsCount = 50,
    raceCount = 51,
    chestOpened = 100,
    questComplited = 101,
    offerBought = 102,
    cardUpdateCount = 103,
    carsCount = 104,
};

NAMED_ENUM(ChangeNameResult, int, success = 0, nameIsNull, nameIsShort, nameIsLong, nameForbidden,
           nameUsed = 10, unknown = 100);

}  // namespace Tavro

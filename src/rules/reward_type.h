/*
 * Numbers the reward kinds upward from 10; inserting one renumbers those after it.
 */
#pragma once

#include "core/enum_names.h"

namespace Tavro {

NAMED_ENUM(RewardType, int, Key = 10, Gold, Silver, Card, Car, CarSkin, Chest, Paint, Disc, SeasonPass,
           PromoReward, Tickets);

}  // namespace Tavro

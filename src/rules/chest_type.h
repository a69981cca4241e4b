/*
 * Gives each kind of chest its number; `none` as a chest's `referenceType` makes
 * `ChestRules::infoType` fall back to the chest's own type.
 */
#pragma once

#include "core/enum_names.h"

namespace Tavro {

NAMED_ENUM(ChestType, int, none = 0, newbie = 1, random_noslot = 9, random_regular = 10, random_rare = 11,
           random_mechanic = 12, random_racer = 13, random_pro = 14, random_car = 18, random_visual = 19,
           shop_small = 50, shop_medium = 51, shop_huge = 52, shop_visual = 55, shop_style = 56,
           shop_car = 57, shop_grip_1 = 59, special_rareCards = 60, quest_stage_1 = 100, quest_stage_2 = 101,
           quest_main = 102);

}  // namespace Tavro

#pragma once

#include <cstdint>

#include "core/enum_names.h"

namespace Tavro {

NAMED_ENUM(DailyOfferType, int, silver = 1, gold, chest, card);

enum class DailyOfferCurrency { free = 1, silver, gold };

NAMED_ENUM(SpecialOfferID, int, unknown = 0, arena_2 = 10, arena_3, arena_4, arena_5, arena_6, arena_7,
           arena_8, special_gt86 = 50, special_haloween21 = 70);

enum class PromoID { none, NewYear22, Febrary22 };

/// Daily offers are renewed in cycles that are counted from this server time.
inline constexpr int OFFERS_EPOCH_BEGIN = 1617919116;
inline constexpr int CYCLE_LENGH = 86400;

}  // namespace Tavro

/*
 * Turns the server's offers into cycles whose times follow from their number, and registers
 * requests to take an offer or to fetch a new cycle. `Parse` must have set a cycle before `Update`
 * reads it.
 */
#include "game/player/daily_offers.h"

#include <stdexcept>

#include "core/json.h"
#include "framework/application.h"
#include "game/game.h"
#include "game/model_requests.h"
#include "game/player/consumables.h"
#include "game/player/player_state.h"
#include "rules/saturated.h"

namespace Tavro {

DailyOffer::DailyOffer(int index, const Json& source)
    : index(index),
      type(source.GetEnum<DailyOfferType>("_t")),
      cost{source.GetEnum<DailyOfferCurrency>("_cc"), source.GetInt("_ca")},
      count(source.GetInt("count")),
      card(source.GetEnum<CardID>("card")),
      taked("DailyOffer.taked", source.GetInt("_td") > 0) {
    if (type != DailyOfferType::silver && type != DailyOfferType::gold && type != DailyOfferType::card) {
        throw std::runtime_error("unnown dailyOffer type " + EnumName(type));
    }
}

void DailyOffer::TryTake(bool byAds) {
    if (taked) {
        return;
    }
    // Only silver and gold give the coin cue, and it precedes the request. `taked` is not set here
    // but by `SetAsTaked`.
    if (type != DailyOfferType::card) {
        Player().Consumables->onCoinsComing.Raise(
            type == DailyOfferType::gold ? Currency::gold : Currency::silver, count);
    }
    Game::requests().TakeDailyOffer(*this, byAds);
}

// `expire` is computed from `index`, which therefore has to stay declared before it.
DailyOfferCycle::DailyOfferCycle(const Json& source)
    : index(source.GetInt("cycle")), expire(DailyOffers::GetCycleEndTime(index)) {
    for (const Json& offer : source.GetArray("offers")) {
        offers_.push_back(Make<DailyOffer>(static_cast<int>(offers_.size()) + 1, offer));
    }
}

bool DailyOfferCycle::isExpired() const {
    // At the very second of `expire` the cycle still counts as running.
    return expire < Application::serverTime();
}

int DailyOffers::GetCycleFromTime(int time) {
    // Whole division drops the part of a cycle: two and a half lengths after the epoch is cycle 2.
    return SaturatedDifference(time, OFFERS_EPOCH_BEGIN) / CYCLE_LENGH;
}

int DailyOffers::GetCycleBeginTime(int cycleIndex) {
    // The product is formed in 64 bits, so a large index saturates instead of overflowing `int`.
    return Saturated(OFFERS_EPOCH_BEGIN + std::int64_t{cycleIndex} * CYCLE_LENGH);
}

int DailyOffers::GetCycleEndTime(int cycleIndex) {
    return SaturatedSum(GetCycleBeginTime(cycleIndex), CYCLE_LENGH);
}

void DailyOffers::Update(int now) {
    // The limiter is consulted only after the cycle has expired.
    if (cycle.value()->isExpired() && renewal_.TryAsk(now)) {
        Game::requests().UpdateDailyOffers();
    }
}

}  // namespace Tavro

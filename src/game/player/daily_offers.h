#pragma once

#include <vector>

#include "core/object.h"
#include "framework/observable_value.h"
#include "game/player/renewal_limiter.h"
#include "rules/cards/card_ids.h"
#include "rules/meta/shop_ids.h"

namespace YarroSDK {
class Json;
}

namespace Tavro {

struct OfferCost {
    bool isFree() const {
        return currencty != DailyOfferCurrency::silver && currencty != DailyOfferCurrency::gold;
    }

    DailyOfferCurrency currencty = DailyOfferCurrency::free;
    int amount = 0;
};

/// So much silver or gold, or so many copies of a card.
class DailyOffer final : public Object {
public:
    /// Throws for any other type.
    DailyOffer(int index, const Json& source);

    /// Registers the purchase, unless it is taken already. The caller sees to it that the player can pay.
    void TryTake(bool byAds);
    void SetAsTaked() { taked.SetValue(true); }
    void Restore() { taked.SetValue(false); }

    /// Its place in the cycle, from 1.
    const int index;
    const DailyOfferType type;
    const OfferCost cost;
    const int count;
    const CardID card;

    Observable<bool, DailyOffer> taked;
};

class DailyOfferCycle final : public Object {
public:
    explicit DailyOfferCycle(const Json& source);

    bool isExpired() const;
    const std::vector<Ref<DailyOffer>>& offers() const { return offers_; }

    const int index;
    /// Server time.
    const int expire;

private:
    std::vector<Ref<DailyOffer>> offers_;
};

class DailyOffers {
public:
    static int GetCycleFromTime(int time);
    static int GetCycleBeginTime(int cycleIndex);
    static int GetCycleEndTime(int cycleIndex);

    void Parse(const Json& source) { cycle.SetValue(Make<DailyOfferCycle>(source)); }
    /// Asks for the next cycle when this one is over.
    void Update(int now);

    Observable<Ref<DailyOfferCycle>, DailyOffers> cycle{"DailyOffers.cycle"};

private:
    RenewalLimiter renewal_{6};
};

}  // namespace Tavro

#pragma once

#include <string>
#include <vector>

#include "game/player/daily_offers.h"
#include "game/player/player_state_component.h"

namespace Tavro {

/// One product of a special offer, and how often the player has bought it.
class ProductBinding final : public Object {
public:
    explicit ProductBinding(const Json& source);

    void SetBoughtCount(int count);

    /// The name by which the store knows what it holds and costs.
    const std::string productName;
    const int maxCount;

    Observable<int, ProductBinding> boughtCount{"offerBought"};
    /// Sold out.
    Observable<bool, ProductBinding> complited{"offerComplited"};
};

class SpecialOffer final : public Object {
public:
    /// Empty, and reported, for an offer that this version does not know.
    static Ref<SpecialOffer> Parse(const Json& source);
    /// For `Parse`.
    SpecialOffer(SpecialOfferID id, const Json& source);

    const std::vector<Ref<ProductBinding>>& products() const { return products_; }
    bool expired() const;
    /// Every product is sold out.
    bool complited() const;
    /// One count for each product.
    void SetBoughtCounts(const Json& counts) const;

    const SpecialOfferID offerID;
    /// Server time.
    const int expireTime;
    /// Of an arena's offer.
    const int arenaIndex;
    // Of a holiday's offer.
    const int beginTime;
    const int endTime;

private:
    std::vector<Ref<ProductBinding>> products_;
};

class SpecialOffers {
public:
    void Parse(const Json& source);
    /// Drops the offers whose time is up, and tells the server.
    void CheckExpired();

    const std::vector<Ref<SpecialOffer>>& offers() const { return offers_; }

    Observable<int, SpecialOffers> activeOffersCount{"activeOfersCount"};
    Signal<SpecialOffer&> onOfferAdded;

private:
    friend class ShopOffers;

    void OfferAdded(const Json& params);
    void BindingChanged(const Json& params) const;
    void Recount() { activeOffersCount.SetValue(static_cast<int>(offers_.size())); }

    std::vector<Ref<SpecialOffer>> offers_;
};

class ShopOffers final : public PlayerStateComponent {
public:
    ShopOffers();

    void Parse(const Json& source) override;
    /// Once a second.
    void Update(int now);

    DailyOffers dailyOffers;
    SpecialOffers specialOffers;
};

}  // namespace Tavro

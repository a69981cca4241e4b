/*
 * Builds the player's special offers from the server's JSON and keeps them current. The whole list
 * arrives through Parse; after that, one server event appends an offer, another overwrites the
 * bought counts of one, and the regular Update drops those whose time is up. Each change to the
 * list is followed by a Recount, so that the observable count matches it.
 */
#include "game/player/shop_offers.h"

#include <algorithm>

#include "core/json.h"
#include "framework/application.h"
#include "framework/services/metrics_controller.h"
#include "game/game.h"
#include "game/model_requests.h"
#include "game/server_events.h"
#include "rules/protocol/grant_events.h"

namespace Tavro {

ProductBinding::ProductBinding(const Json& source)
    : productName(source.GetString("prd")), maxCount(source.GetInt("cnt")) {}

void ProductBinding::SetBoughtCount(int count) {
    // Only the shown number is capped. With a maxCount of 3, a count of 5 gives a boughtCount of 3
    // and still marks the product as sold out.
    boughtCount.SetValue(std::min(count, maxCount));
    complited.SetValue(count >= maxCount);
}

Ref<SpecialOffer> SpecialOffer::Parse(const Json& source) {
    const auto id = source.GetJSON("def").GetEnum<SpecialOfferID>("id");
    // The second test turns away a number that has no enumerator, which the first would let
    // through.
    if (id == SpecialOfferID::unknown || !EnumFromNumber<SpecialOfferID>(static_cast<int>(id))) {
        MetricsController::LogError("shop", "Special offer " + EnumName(id) + " not exists",
                                    "SpecialOffer.Parse");
        return {};
    }
    return Make<SpecialOffer>(id, source);
}

SpecialOffer::SpecialOffer(SpecialOfferID id, const Json& source)
    : offerID(id),
      expireTime(source.GetJSON("state").GetInt("expr")),
      arenaIndex(source.GetInt("arena")),
      beginTime(source.GetInt("bgn")),
      endTime(source.GetInt("end")) {
    for (const Json& product : source.GetJSON("def").GetArray("bnd")) {
        products_.push_back(Make<ProductBinding>(product));
    }
    SetBoughtCounts(source.GetJSON("state").GetArray("cnt"));
}

bool SpecialOffer::expired() const {
    return Application::serverTime() >= expireTime;
}

// An offer without products counts as complited too, since all_of is true for an empty range.
bool SpecialOffer::complited() const {
    return std::ranges::all_of(products_, [](const auto& product) { return product->complited.value(); });
}

void SpecialOffer::SetBoughtCounts(const Json& counts) const {
    // Counts and products are paired by position alone, so `cnt` must follow the order of `bnd`.
    int index = 0;
    for (const Ref<ProductBinding>& product : products_) {
        product->SetBoughtCount(counts.GetInt(index++));
    }
}

void SpecialOffers::Parse(const Json& source) {
    for (const Json& item : source.GetArray("list")) {
        // An offer that has already run out is left out without the request that CheckExpired
        // sends.
        if (Ref<SpecialOffer> offer = SpecialOffer::Parse(item); offer && !offer->expired()) {
            offers_.push_back(std::move(offer));
        }
    }
    Recount();
}

void SpecialOffers::CheckExpired() {
    // One request goes out for the whole sweep, however many offers it dropped, and none when
    // nothing ran out.
    if (std::erase_if(offers_, [](const auto& offer) { return offer->expired(); }) > 0) {
        Game::requests().CheckExpiredSpecialOffers();
        Recount();
    }
}

void SpecialOffers::OfferAdded(const Json& params) {
    if (const Ref<SpecialOffer> offer =
            SpecialOffer::Parse(Protocol::SpecialOfferAdded::Read(params).offer)) {
        offers_.push_back(offer);
        // Comes before the signal, so that listeners find the offer already listed and counted.
        Recount();
        EvensManager::Execute(onOfferAdded, *offer, "addedSpecialOffer");
    }
}

void SpecialOffers::BindingChanged(const Json& params) const {
    const auto bought = Protocol::SpecialOfferBought::Read(params);
    const auto offer = std::ranges::find(offers_, bought.offer, &SpecialOffer::offerID);
    if (offer != offers_.end()) {
        (*offer)->SetBoughtCounts(bought.counts);
    }
}

ShopOffers::ShopOffers() {
    OnServerEvent(Protocol::SpecialOfferAdded::kName,
                  {this, [this](const Json& params) { specialOffers.OfferAdded(params); }});
    OnServerEvent(Protocol::SpecialOfferBought::kName,
                  {this, [this](const Json& params) { specialOffers.BindingChanged(params); }});
}

void ShopOffers::Parse(const Json& source) {
    dailyOffers.Parse(source.GetJSON("daily"));
    specialOffers.Parse(source.GetJSON("special"));
}

void ShopOffers::Update(int now) {
    dailyOffers.Update(now);
    specialOffers.CheckExpired();
}

}  // namespace Tavro

/*
 * Predicts the shop's purchases, then checks and logs them. Apply moves gold and silver in the
 * prediction, and Confirm compares the same figures with the amounts in the answer, so the
 * conditions in both must stay alike. Cards take another way, through an instruction registered in
 * the constructor. Refreshing the daily offers predicts nothing and only reads the answer.
 */
#include "commands/shop_commands.h"

#include "framework/services/metrics_controller.h"
#include "game/instructions.h"
#include "game/player/player_state.h"
#include "game/player/shop_offers.h"
#include "rules/protocol/answers.h"
#include "rules/protocol/arguments.h"
#include "rules/protocol/methods.h"

namespace Tavro {
namespace {

Figure PaidIn(const DailyOffer& offer) {
    return offer.cost.currencty == DailyOfferCurrency::gold ? Figure::gold : Figure::silver;
}

// Fits coin offers only: a card offer would come out as silver, so callers test the type first.
Figure CoinsOf(const DailyOffer& offer) {
    return offer.type == DailyOfferType::gold ? Figure::gold : Figure::silver;
}

}  // namespace

TakeDailyOffer::TakeDailyOffer(DailyOffer& offer, bool byAds)
    : GameCommand(Protocol::Methods::ShopTakeDailyOffer, CommandType::deferred,
                  {{Protocol::ShopArguments::kCycle, Player().Shop->dailyOffers.cycle.value()->index},
                   {Protocol::ShopArguments::kOffer, offer.index},
                   {Protocol::ShopArguments::kByAds, int{byAds}}}),
      offer_(offer),
      byAds_(byAds) {
    // Coins need no instruction, as Apply and Confirm handle them through the prediction.
    if (offer.type == DailyOfferType::card) {
        RegisterInstruction(Make<CardGet>(offer.card, offer.count, "actCount"));
    }
}

void TakeDailyOffer::Apply() {
    offer_->SetAsTaked();
    if (!offer_->cost.isFree()) {
        // An offer of 300 silver for 5 gold moves gold by -5 here and silver by +300 below.
        predicted.Move(PaidIn(*offer_), -offer_->cost.amount);
    }
    if (offer_->type != DailyOfferType::card) {
        predicted.Move(CoinsOf(*offer_), offer_->count);
    }
}

void TakeDailyOffer::Confirm(const Json& result, CommandManager& commander) {
    if (offer_->cost.isFree()) {
        MetricsController::LogCustomEvent("shop", {"daily", {{"free", byAds_ ? "ads" : "free"}}});
    } else {
        // The price is checked under its own key, apart from the goods' actCount.
        predicted.Check(PaidIn(*offer_), result.GetInt("actAfterCost"), commander);
        MetricsController::LogCustomEvent("shop",
                                          {"daily", PaidIn(*offer_) == Figure::gold ? "gold" : "silver"});
    }
    if (offer_->type != DailyOfferType::card) {
        predicted.Check(CoinsOf(*offer_), result.GetInt("actCount"), commander);
    }
}

void TakeDailyOffer::Revert() {
    // Undoes SetAsTaked alone; the predicted moves are not touched here.
    offer_->Restore();
}

// The base is initialised first, so lot.id is read before the lot is moved into its field.
ExchangeSilver::ExchangeSilver(SilverLot lot)
    : GameCommand(Protocol::Methods::ShopExchangeSilver, {{Protocol::ShopArguments::kLot, lot.id}}),
      lot_(std::move(lot)) {}

void ExchangeSilver::Apply() {
    predicted.Move(Figure::silver, lot_.silverCount);
    predicted.Move(Figure::gold, -lot_.goldPrice);
}

void ExchangeSilver::Confirm(const Json& result, CommandManager& commander) {
    predicted.Check(Figure::silver, result.GetInt(Protocol::CommandAnswers::kActualSilver), commander);
    predicted.Check(Figure::gold, result.GetInt(Protocol::CommandAnswers::kActualGold), commander);
    MetricsController::LogCustomEvent("shop", {"silver", lot_.silverCount});
}

void UpdateDailyOffers::Confirm(const Json& result, CommandManager& /*commander*/) {
    // An answer without a new cycle leaves the present offers in place.
    if (const Json* cycle = result.TryGetJSON("newCycle")) {
        Player().Shop->dailyOffers.Parse(*cycle);
    }
}

}  // namespace Tavro

#include <utility>

#include "server/commands/call.h"
#include "server/world/chests.h"
#include "server/world/garage.h"
#include "server/world/progress.h"
#include "server/world/shop.h"

namespace Tavro::Server {
namespace {

Json BuyChest(Call& call) {
    const auto kind = call.catalogue.chests.find(call.Get<ChestType>("chestID"));
    Require(kind != call.catalogue.chests.end() && kind->second.Cost);
    Spend(call.player.gold, kind->second.GetPrice(call.player.maxArena));
    const int afterBuy = call.player.gold;
    Json content = OpenChest(call.world, call.player, {kind->first});
    CountPromoChest(call.world, call.player, kind->first, content);
    CountStatistic(call.world, call.player, StatisticMetric::offerBought);
    return Json::Map{{"afterBuy", afterBuy}, {"content", content}};
}

Json TakeDailyOffer(Call& call) {
    Player& player = call.player;
    const std::size_t index = call.Get<std::size_t>("offerIndex") - 1;
    Require(call.Get("cycleIndex") == player.shop.dailyCycle && index < player.shop.daily.size());
    DailyOffer& offer = player.shop.daily[index];
    Require(!std::exchange(offer.isTaken, true));

    int& purse = offer.currency == DailyOfferCurrency::gold ? player.gold : player.silver;
    Spend(purse, offer.price);
    Json result = Json::Map{{"actAfterCost", purse}};
    const bool isDoubled = offer.currency == DailyOfferCurrency::free && call.Get("byAds") != 0;
    const int count = offer.count * (isDoubled ? 2 : 1);
    if (offer.type == DailyOfferType::card) {
        result["actCount"] = AddCards(call.world, player, offer.card, count);
    } else {
        result["actCount"] = (offer.type == DailyOfferType::gold ? player.gold : player.silver) += count;
    }
    CountStatistic(call.world, player, StatisticMetric::offerBought);
    return result;
}

Json ExchangeSilver(Call& call) {
    const Json& lot = Required(FindBy(call.catalogue.files.shop["silver"]["basic"], "id", call.Get("lotID")));
    Spend(call.player.gold, lot.GetInt("price"));
    call.player.silver += lot.GetInt("count");
    return Json::Map{{"actualSilver", call.player.silver}, {"actualGold", call.player.gold}};
}

Json UpdateDailyOffers(Call& call) {
    RenewDailyOffers(call.world, call.player);
    return Json::Map{{"newCycle", DescribeDailyOffers(call.player)}};
}

/// An offer ends by its time alone, so there is nothing to clear away; but another may be due.
Json CheckExpiredSpecial(Call& call) {
    MakeSpecialOffers(call.world, call.player);
    return {};
}

}  // namespace

CommandHandlers ShopCommands() {
    static constexpr CommandHandler kHandlers[] = {
        {"shop.buyChest", BuyChest},
        {"shop.takeDailyOffer", TakeDailyOffer},
        {"shop.exchangeSilver", ExchangeSilver},
        {"shop.UpdateDailyOffers", UpdateDailyOffers},
        {"shop.CheckExpiredSpecial", CheckExpiredSpecial},
    };
    return kHandlers;
}

}  // namespace Tavro::Server

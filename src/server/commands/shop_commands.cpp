#include <utility>

#include "rules/protocol/arguments.h"
#include "rules/protocol/methods.h"
#include "server/commands/call.h"
#include "server/world/chests.h"
#include "server/world/garage.h"
#include "server/world/grants.h"
#include "server/world/progress.h"
#include "server/world/shop.h"

namespace Tavro::Server {
namespace {

Json BuyChest(Call& call) {
    const auto kind = call.catalogue.chests.find(call.Get<ChestType>(Protocol::ChestArguments::kChest));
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
    const std::size_t index = call.Get<std::size_t>(Protocol::ShopArguments::kOffer) - 1;
    Require(call.Get(Protocol::ShopArguments::kCycle) == player.shop.dailyCycle &&
            index < player.shop.daily.size());
    DailyOffer& offer = player.shop.daily[index];
    Require(!std::exchange(offer.isTaken, true));

    int& purse = offer.currency == DailyOfferCurrency::gold ? player.gold : player.silver;
    Spend(purse, offer.price);
    Json result = Json::Map{{"actAfterCost", purse}};
    const bool isDoubled =
        offer.currency == DailyOfferCurrency::free && call.Get(Protocol::ShopArguments::kByAds) != 0;
    const int count = offer.count * (isDoubled ? 2 : 1);
    if (offer.type == DailyOfferType::card) {
        result["actCount"] = AddCards(call.world, player, offer.card, count);
    } else {
        result["actCount"] = Earn(offer.type == DailyOfferType::gold ? player.gold : player.silver, count);
    }
    CountStatistic(call.world, player, StatisticMetric::offerBought);
    return result;
}

Json ExchangeSilver(Call& call) {
    const Json& lot = Required(
        FindBy(call.catalogue.files.shop["silver"]["basic"], "id", call.Get(Protocol::ShopArguments::kLot)));
    Spend(call.player.gold, lot.GetInt("price"));
    Earn(call.player.silver, lot.GetInt("count"));
    return Json::Map{{Protocol::CommandAnswers::kActualSilver, call.player.silver},
                     {Protocol::CommandAnswers::kActualGold, call.player.gold}};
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

const Json& StoreEntry(const Call& call, const std::string& id) {
    for (const char* list : {"gold", "products"}) {
        for (const Json& entry : call.catalogue.files.store[list]) {
            if (entry.GetString("id") == id) {
                return entry;
            }
        }
    }
    throw Refusal();
}

/// The goods of a product of the stand-in store, which takes no money: its word that the player has paid is
/// all there is until the game has billing. Cards and coins are paid before the chests are opened, so
/// that the counts in the chests' content run on from them; the list keeps the chests first, as the reveal
/// shows them.
Json::List GrantGoods(Call& call, const Json& goods) {
    Json::List paid;
    if (const Json* cards = goods.TryGetArray("cards")) {
        for (const Json& stack : *cards) {
            paid.push_back(
                GrantCards(call.world, call.player, stack.GetEnum<CardID>("id"), stack.GetInt("cnt")));
        }
    }
    if (goods.Contains("car")) {
        paid.push_back(GrantCar(call.world, call.player, goods.GetEnum<CarPrefabID>("car")));
    }
    if (const int silver = goods.GetInt("silver"); silver > 0) {
        paid.push_back(GrantCurrency(call.player, RewardType::Silver, silver));
    }
    if (const int gold = goods.GetInt("gold"); gold > 0) {
        paid.push_back(GrantCurrency(call.player, RewardType::Gold, gold));
    }
    Json::List granted;
    if (const Json* chest = goods.TryGetJSON("chest")) {
        for (int i = 0; i < chest->GetInt("count"); ++i) {
            granted.push_back(GrantChest(call.world, call.player, {chest->GetEnum<ChestType>("type"), 0}));
        }
    }
    granted.insert(granted.end(), std::make_move_iterator(paid.begin()), std::make_move_iterator(paid.end()));
    return granted;
}

bool IsSoldByAnOffer(const Call& call, const std::string& id) {
    for (const Json& offer : call.catalogue.files.shop["special"]) {
        for (const Json& product : offer["products"]) {
            if (product.AsString() == id) {
                return true;
            }
        }
    }
    return false;
}

/// A gold pack, or the product of a special offer's binding, which must be the one that the binding names: a
/// special offer's product is sold only through its offer. A closed store is turned down in a successful
/// answer, since the game cannot know beforehand.
Json BuyProduct(Call& call) {
    const std::string id = call.arguments.GetString(Protocol::StoreArguments::kProduct);
    const Json& entry = StoreEntry(call, id);
    const auto offer = call.Get<SpecialOfferID>(Protocol::StoreArguments::kOffer);
    const int binding = call.Get(Protocol::StoreArguments::kBinding);
    if (offer != SpecialOfferID::unknown) {
        const Json& rules =
            Required(FindBy(call.catalogue.files.shop["special"], "id", static_cast<int>(offer)));
        Require(binding < rules["products"].size() &&
                rules["products"].items().at(static_cast<std::size_t>(binding)).AsString() == id);
        Require(call.player.shop.special.contains(offer));
    } else {
        Require(!IsSoldByAnOffer(call, id));
    }
    if (!call.world.freeStore()) {
        return Success(false);
    }
    if (offer != SpecialOfferID::unknown) {
        CountSpecialPurchase(call.world, call.player, offer, binding);
    }
    Json::List granted = GrantGoods(call, entry);
    if (const auto flag = entry.GetUInt64("flag"); flag != 0) {
        // The first purchase of a pack pays its gold twice, as its tile's banner promises.
        if ((call.player.shopFlags & flag) != flag) {
            granted.push_back(GrantCurrency(call.player, RewardType::Gold, entry.GetInt("gold")));
        }
        SetShopFlags(call.world, call.player, flag);
    }
    return Json::Map{{"content", Json::Map{{"list", std::move(granted)}}}};
}

}  // namespace

CommandHandlers ShopCommands() {
    static constexpr CommandHandler kHandlers[] = {
        {Protocol::Methods::ShopBuyChest, BuyChest},
        {Protocol::Methods::ShopTakeDailyOffer, TakeDailyOffer},
        {Protocol::Methods::ShopExchangeSilver, ExchangeSilver},
        {Protocol::Methods::ShopUpdateDailyOffers, UpdateDailyOffers},
        {Protocol::Methods::ShopCheckExpiredSpecial, CheckExpiredSpecial},
        {Protocol::Methods::ShopBuyProduct, BuyProduct},
    };
    return kHandlers;
}

}  // namespace Tavro::Server

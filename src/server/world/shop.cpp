/*
 * Makes and describes a player's daily and special offers, and counts purchases of special offers
 * and promotion chests. Daily offers are redrawn as a whole when the cycle number moves on. A
 * special offer is made once the arena and date allow it, then lives by its end time and one
 * purchase counter for each product. Offers and rewards are scaled by the highest arena reached,
 * not the current one, so losing rating does not shrink them. Refusals come from Require, partly
 * after a change, and count on the surrounding transaction to undo it.
 */
#include "server/world/shop.h"

#include <chrono>

#include "rules/protocol/events.h"
#include "rules/protocol/grant_events.h"
#include "server/world/draw.h"
#include "server/world/garage.h"
#include "server/world/grants.h"
#include "server/world/progress.h"

namespace Tavro::Server {
namespace {

constexpr int kHolidayDays = 7;

struct CardOffer {
    CardTier tier;
    /// In the first arena.
    int count;
    DailyOfferCurrency currency;
    int priceOfOne;
};

// One offer is drawn for each row, in this order, so a day holds the gift and five card offers.
constexpr CardOffer kCardOffers[] = {
    {CardTier::common, 6, DailyOfferCurrency::silver, 8},
    {CardTier::common, 10, DailyOfferCurrency::silver, 8},
    {CardTier::rare, 2, DailyOfferCurrency::silver, 50},
    {CardTier::rare, 4, DailyOfferCurrency::gold, 4},
    {CardTier::epic, 1, DailyOfferCurrency::gold, 25},
};

DailyOffer DrawGift(Random& random, int arena) {
    // Price and currency keep their defaults, 0 and free. At arena 3 the gift is 180 silver or 11
    // gold.
    return random.Chance(0.5f) ? DailyOffer{.type = DailyOfferType::silver, .count = 60 * arena}
                               : DailyOffer{.type = DailyOfferType::gold, .count = 8 + arena};
}

DailyOffer DrawCardOffer(World& world, const Player& player, const CardOffer& rules) {
    const auto pool =
        Preferring(world.catalogue().CardsOf(rules.tier, player.maxArena), [&](const CardPrefab* card) {
            // Asks for cards that are not yet among today's offers. The caller adds each offer to
            // the list before drawing the next, so earlier rows count.
            return std::ranges::count(player.shop.daily, card->Id, &DailyOffer::card) == 0;
        });
    // The first arena's 6 become 15 at arena 4, as 6 * 5 / 2. The price follows the scaled count:
    // 15 * 8 is 120 silver.
    const int count = rules.count * (player.maxArena + 1) / 2;
    return {DailyOfferType::card, world.random().Pick(pool)->Id, count, rules.currency,
            count * rules.priceOfOne};
}

Json DescribeDailyOffer(const DailyOffer& offer) {
    return Json::Map{{"_t", offer.type},   {"_cc", offer.currency}, {"_ca", offer.price},
                     {"card", offer.card}, {"count", offer.count},  {"_td", offer.isTaken ? 1 : 0}};
}

const Json& RulesOf(const World& world, SpecialOfferID id) {
    return Required(FindBy(world.catalogue().files.shop["special"], "id", static_cast<int>(id)));
}

int DayOfYear(int time) {
    using namespace std::chrono;
    // Days are those of UTC. January 1 is day 1, so February 1 is day 32.
    const sys_days day = floor<days>(sys_seconds(seconds(time)));
    return static_cast<int>((day - sys_days(year_month_day(day).year() / January / 1)).count()) + 1;
}

bool IsEarned(const Json& rules, const Player& player, int time) {
    // Without a first day the default is today, which makes daysIn 0, so only the arena decides.
    // With a first day of 50, days 50 to 56 pass.
    const int daysIn = DayOfYear(time) - rules.GetInt("firstDayOfYear", DayOfYear(time));
    return player.maxArena >= rules.GetInt("arena") && daysIn >= 0 && daysIn < kHolidayDays;
}

Json DescribeSpecialOffer(const World& world, SpecialOfferID id, const SpecialOffer& offer) {
    const Json& rules = RulesOf(world, id);
    Json products = Json::List{};
    const Json* names = rules.TryGetArray("products");
    // The limits decide how many products there are; the list of names may be shorter or absent.
    for (int index = 0; index < rules["limits"].size(); ++index) {
        products.Append(Json::Map{
            {"cnt", rules["limits"].GetInt(index)},
            {"prd", names && index < names->size() ? names->items().at(static_cast<std::size_t>(index))
                                                   : Json("")}});
    }
    return Json::Map{{"def", Json::Map{{"id", id}, {"bnd", products}}},
                     {"state", Json::Map{{"expr", offer.end}, {"cnt", Json::ListOf(offer.bought)}}},
                     {"arena", rules["arena"]},
                     {"bgn", offer.end - rules.GetInt("hours") * 3600},
                     {"end", offer.end}};
}

}  // namespace

void RenewDailyOffers(World& world, Player& player) {
    const int cycle = (world.now() - OFFERS_EPOCH_BEGIN) / CYCLE_LENGH;
    // A new player's cycle is -1, so the first call draws offers. Later calls within a cycle leave
    // the offers and their taken marks alone.
    if (cycle <= player.shop.dailyCycle) {
        return;
    }
    player.shop.dailyCycle = cycle;
    // Replacing the list before the cards are drawn keeps yesterday's cards from counting as
    // duplicates.
    player.shop.daily = {DrawGift(world.random(), player.maxArena)};
    for (const CardOffer& rules : kCardOffers) {
        player.shop.daily.push_back(DrawCardOffer(world, player, rules));
    }
}

Json DescribeDailyOffers(const Player& player) {
    return Json::Map{{"cycle", player.shop.dailyCycle},
                     {"offers", Json::ListOf(player.shop.daily, DescribeDailyOffer)}};
}

void MakeSpecialOffers(World& world, Player& player) {
    for (const Json& rules : world.catalogue().files.shop["special"]) {
        const auto id = rules.GetEnum<SpecialOfferID>("id");
        // The check for an existing entry has to be here, because MakeSpecialOffer itself
        // overwrites one.
        if (!player.shop.special.contains(id) && IsEarned(rules, player, world.now())) {
            MakeSpecialOffer(world, player, id);
        }
    }
}

void MakeSpecialOffer(World& world, Player& player, SpecialOfferID id) {
    const Json& rules = RulesOf(world, id);
    // Starts with one counter at zero for each limit. Making an offer again renews its end and
    // forgets what was bought.
    const SpecialOffer& offer = player.shop.special[id] = {world.now() + rules.GetInt("hours") * 3600,
                                                           std::vector<int>(rules["limits"].items().size())};
    world.Push(player.id, Protocol::SpecialOfferAdded{.offer = DescribeSpecialOffer(world, id, offer)});
}

void CountSpecialPurchase(World& world, Player& player, SpecialOfferID id, int product) {
    // An offer that the player never had comes up blank here, with an end of 0, and so fails the
    // first check below.
    SpecialOffer& offer = player.shop.special[id];
    // A negative product turns into a huge index, which the range check then refuses.
    const auto index = static_cast<std::size_t>(product);
    Require(offer.end > world.now() && index < offer.bought.size());
    // The counter goes up before the check: with a limit of 2, a third purchase makes it 3 and is
    // refused, and the rollback restores the 2.
    Require(++offer.bought[index] <= RulesOf(world, id)["limits"].GetInt(product));
    CountStatistic(world, player, StatisticMetric::offerBought);
    world.Push(player.id, Protocol::SpecialOfferBought{.offer = id, .counts = Json::ListOf(offer.bought)});
}

Json DescribeSpecialOffers(const World& world, const Player& player) {
    Json running = Json::List{};
    for (const auto& [id, offer] : player.shop.special) {
        if (offer.end > world.now()) {
            running.Append(DescribeSpecialOffer(world, id, offer));
        }
    }
    return Json::Map{{"list", running}};
}

void CountPromoChest(World& world, Player& player, ChestType type, Json& content) {
    const Json& promo = world.catalogue().files.shop["promo"];
    // Once the full count is bought, further chests add nothing, so the car below is granted a
    // single time.
    if (type != promo.GetEnum<ChestType>("chest") || player.shop.promoChestsBought >= promo.GetInt("count")) {
        return;
    }
    const int bought = ++player.shop.promoChestsBought;
    const auto id = promo.GetEnum<PromoID>("id");
    content["list"].Append(Json::Map{{"_t", RewardType::PromoReward}, {"pid", id}, {"prg", bought}});
    // With a count of 5, the fifth chest adds both its step and the car.
    if (bought == promo.GetInt("count")) {
        content["list"].Append(GrantCar(world, player, promo.GetEnum<CarPrefabID>("car")));
    }
    world.Push(player.id,
               id == PromoID::NewYear22 ? Protocol::Events::PromoNy22Cnt : Protocol::Events::PromoFeb22Cnt,
               Json::Map{{"cnt", bought}});
}

}  // namespace Tavro::Server

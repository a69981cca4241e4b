/*
 * Gives rewards to a player and describes each as JSON for the game. The functions change the
 * player at once, so a returned grant must still reach the game, in an answer or through
 * PushGrants, or its picture of the player falls behind. GrantReward reads a catalogue reward and
 * passes it to the function for its type.
 */
#include "server/world/grants.h"

#include "rules/protocol/grant_events.h"
#include "server/world/chests.h"
#include "server/world/garage.h"
#include "server/world/progress.h"

namespace Tavro::Server {
namespace {

constexpr int kGoldForASecondCar = 40;
constexpr int kGoldForASecondKit = 20;
constexpr int kSilverForASecondStyle = 300;

// Returns a reference, so that callers can change the balance through it. Anything but keys, gold
// and tickets means silver.
int& BalanceOf(Player& player, RewardType currency) {
    switch (currency) {
        case RewardType::Key: return player.keys;
        case RewardType::Gold: return player.gold;
        case RewardType::Tickets: return player.tickets;
        default: return player.silver;
    }
}

void Compensate(Json& granted, Player& player, RewardType currency, int amount) {
    // Pays the amount and copies the balance before and after into the item's own grant, so one
    // grant tells both. A second car with 100 gold in hand gives "cmp" 40, "gld" 1, "ss" 100 and
    // "es" 140.
    const Json paid = GrantCurrency(player, currency, amount);
    granted["cmp"] = amount;
    granted["gld"] = currency == RewardType::Gold ? 1 : 0;
    granted["ss"] = paid["s"];
    granted["es"] = paid["e"];
}

}  // namespace

Json GrantCurrency(Player& player, RewardType currency, int count) {
    // Kept before Earn changes the balance, because "s" is the start and "e" the end.
    const int before = BalanceOf(player, currency);
    return Json::Map{
        {"_t", currency}, {"s", before}, {"e", Earn(BalanceOf(player, currency), count)}, {"c", count}};
}

Json GrantCards(World& world, Player& player, CardID card, int count) {
    const int after = AddCards(world, player, card, count);
    // The start is worked back from the new count: 5 cards that bring it to 8 started from 3.
    return Json::Map{
        {"_t", RewardType::Card}, {"cid", card}, {"s", after - count}, {"e", after}, {"c", count}};
}

Json GrantCar(World& world, Player& player, CarPrefabID car) {
    Json granted = Json::Map{{"_t", RewardType::Car}, {"carID", car}};
    // Must be asked before OpenCar, after which the answer would be yes for a new car too.
    if (HasCar(player, car)) {
        Compensate(granted, player, RewardType::Gold, kGoldForASecondCar);
    }
    OpenCar(world, player, car);
    return granted;
}

Json GrantKit(World& world, Player& player, CarPrefabID car, int variant) {
    Json granted = Json::Map{{"_t", RewardType::CarSkin}, {"carID", car}, {"varID", variant}};
    // As with cars, ownership is tested before the body is added. OpenKit leaves a look that the
    // player already has unchanged, and the car itself is not opened.
    if (HasKit(player, car, variant)) {
        Compensate(granted, player, RewardType::Gold, kGoldForASecondKit);
    }
    OpenKit(world.catalogue(), player, car, variant);
    return granted;
}

Json GrantPaint(Player& player, PaintID paint) {
    Json granted = Json::Map{{"_t", RewardType::Paint}, {"paintID", paint}};
    // The insertion is also the test: it fails if the paint was already there, and silver is paid
    // instead.
    if (!player.garage.paints.insert(paint).second) {
        Compensate(granted, player, RewardType::Silver, kSilverForASecondStyle);
    }
    return granted;
}

Json GrantDisc(Player& player, int disc) {
    Json granted = Json::Map{{"_t", RewardType::Disc}, {"discID", disc}};
    if (!player.garage.discs.insert(disc).second) {
        Compensate(granted, player, RewardType::Silver, kSilverForASecondStyle);
    }
    return granted;
}

Json GrantChest(World& world, Player& player, Chest chest) {
    // Takes no chest slot; the content is drawn and given while the answer is built.
    return Json::Map{{"_t", RewardType::Chest},
                     {"chest", DescribeChest(chest)},
                     {"content", OpenChest(world, player, chest)}};
}

Json GrantSeasonPass(Player& player) {
    // Set before the loop, because IsCoveredByPass is asked about this player.
    player.season.hasPass = true;
    for (ChestSlot& slot : player.chests) {
        if (IsCoveredByPass(player, slot.chest)) {
            // The slot is replaced as a whole without a ready time, so a wait still running is
            // dropped.
            slot = {BoxSlotState::ready, slot.chest};
        }
    }
    return Json::Map{{"_t", RewardType::SeasonPass}};
}

Json::List GrantReward(World& world, Player& player, const Json& reward) {
    const auto type = reward.GetEnum<RewardType>("_t");
    const int count = reward.GetInt("count");
    Json::List granted;
    if (type == RewardType::Chest) {
        // Chests are opened one by one: a count of 3 gives three grants with contents of their
        // own, and 0 gives an empty list.
        for (int i = 0; i < count; ++i) {
            granted.push_back(
                GrantChest(world, player, {reward.GetEnum<ChestType>("chest"), reward.GetInt("arena")}));
        }
    } else if (type == RewardType::Card) {
        granted.push_back(GrantCards(world, player, reward.GetEnum<CardID>("cid"), count));
    } else if (type == RewardType::Car) {
        // The key "cid" holds a car here and a card above. The count plays no part for a car.
        granted.push_back(GrantCar(world, player, reward.GetEnum<CarPrefabID>("cid")));
    } else {
        granted.push_back(GrantCurrency(player, type, count));
    }
    return granted;
}

void PushGrants(World& world, const Player& player, Json::List granted) {
    world.Push(player.id, Protocol::RewardsGranted{.rewards = std::move(granted)});
}

}  // namespace Tavro::Server

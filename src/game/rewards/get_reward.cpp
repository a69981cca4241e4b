/*
 * Turns the server's list of received rewards into typed values and books them on the player's
 * state. Parse picks a variant alternative from the type tag, ParseList gathers the known ones,
 * and Apply sends the stored alternative to the matching Granter overload. A chest carries a
 * parsed list of its own, so both parsing and applying recurse through it. Parsing leaves the
 * player untouched; only Apply changes balances and collections.
 */
#include "game/rewards/get_reward.h"

#include "catalogues/cards.h"
#include "core/json.h"
#include "game/player/cars_collection.h"
#include "game/player/collectables.h"
#include "game/player/consumables.h"
#include "game/player/player_cards.h"
#include "game/player/player_state.h"
#include "game/player/season_progress.h"
#include "rules/saturated.h"

namespace Tavro {
namespace {

// The values fill CurrencyGrant by position: start, end, count. Swapping two would still compile,
// and Apply would then add a balance instead of an amount.
CurrencyGrant ParseGrant(const Json& source) {
    return {source.GetInt("s"), source.GetInt("e"), source.GetInt("c")};
}

// Without "cmp" all amounts stay 0 and Pay does nothing. The outer braces build the wrapper and
// the inner ones its RewardCompensation, so the order here must follow that struct's fields.
RewardWithCompensation ParseCompensation(const Json& source) {
    if (!source.Contains("cmp")) {
        return {};
    }
    return {{source.GetInt("gld") != 0, source.GetInt("cmp"), source.GetInt("ss"), source.GetInt("es")}};
}

// Holds one overload for each alternative of `kind`; std::visit does not compile if one is
// missing. Currencies grow by `count`, while the server's start and end balances are not used
// here.
struct Granter {
    PlayerState& player;

    void operator()(const GetKeys& keys) const { player.Consumables->Add(Currency::keys, keys.count); }
    void operator()(const GetGold& gold) const { player.Consumables->Add(Currency::gold, gold.count); }
    void operator()(const GetSilver& silver) const {
        player.Consumables->Add(Currency::silver, silver.count);
    }
    void operator()(const GetTickets& tickets) const {
        player.Consumables->Add(Currency::tickets, tickets.count);
    }
    void operator()(const GetSeasonPass&) const { player.Season->AddTicket(); }
    // The promotion's progress arrives as an event of its own.
    void operator()(const GetPromoReward&) const {}

    // Moves the count to the server's total instead of adding `count`: with 7 cards held and an
    // endCount of 10, it adds 3. A card that the storage does not find is skipped.
    void operator()(const GetCard& reward) const {
        if (PlayerOwnedCard* card = player.Cards->storage.GetCard(reward.card)) {
            card->IncremenrCount(SaturatedDifference(reward.endCount, card->cardsCount.value()));
        }
    }

    // The compensation comes from the parsed reward, not from a check of ownership here, and is
    // paid even when the car is not found. Skins follow the same order.
    void operator()(const GetCar& reward) const {
        Pay(reward.compensation);
        if (PlayerCarData* car = player.Cars->GetCar(reward.carID)) {
            car->OpenCar();
        }
    }

    void operator()(const GetCarSkin& reward) const {
        Pay(reward.compensation);
        if (CarVariantConfig* variant = player.Cars->GetVariant(reward.carID, reward.variantID)) {
            variant->Open();
        }
    }

    void operator()(const GetPaint& reward) const {
        Pay(reward.compensation);
        player.Collectables->paints.Open(reward.paintID);
    }

    void operator()(const GetDisc& reward) const {
        Pay(reward.compensation);
        player.Collectables->discs.Open(reward.DiscID);
    }

    // Goes back through Apply, so a chest inside a chest is granted as well, in list order.
    void operator()(const GetChest& chest) const {
        for (const GetReward& reward : chest.openResult.rewards) {
            reward.Apply(player);
        }
    }

    void Pay(const RewardCompensation& compensation) const {
        if (compensation.amount > 0) {
            player.Consumables->Add(compensation.isGold ? Currency::gold : Currency::silver,
                                    compensation.amount);
        }
    }
};

}  // namespace

ChestOpenResult ChestOpenResult::Parse(const Json& source) {
    return {GetReward::ParseList(source.GetArray("list"))};
}

std::optional<GetReward> GetReward::Parse(const Json& source) {
    switch (source.GetEnum<RewardType>("_t")) {
        case RewardType::Key: return GetReward{GetKeys{ParseGrant(source)}};
        case RewardType::Gold: return GetReward{GetGold{ParseGrant(source)}};
        case RewardType::Silver: return GetReward{GetSilver{ParseGrant(source)}};
        case RewardType::Tickets: return GetReward{GetTickets{ParseGrant(source)}};
        // Card counts use the same three keys as a currency, but GetCard has the card's ID in
        // front, so ParseGrant does not fit.
        case RewardType::Card:
            return GetReward{GetCard{source.GetEnum<CardID>("cid"), source.GetInt("s"), source.GetInt("e"),
                                     source.GetInt("c")}};
        case RewardType::Car:
            return GetReward{GetCar{ParseCompensation(source), source.GetEnum<CarPrefabID>("carID")}};
        case RewardType::CarSkin:
            return GetReward{GetCarSkin{ParseCompensation(source), source.GetEnum<CarPrefabID>("carID"),
                                        source.GetInt("varID")}};
        case RewardType::Chest:
            return GetReward{GetChest{ChestDescription::Parse(source.GetJSON("chest")),
                                      ChestOpenResult::Parse(source.GetJSON("content"))}};
        case RewardType::Paint:
            return GetReward{GetPaint{ParseCompensation(source), source.GetEnum<PaintID>("paintID")}};
        case RewardType::Disc: return GetReward{GetDisc{ParseCompensation(source), source.GetInt("discID")}};
        case RewardType::SeasonPass: return GetReward{GetSeasonPass{}};
        case RewardType::PromoReward:
            return GetReward{GetPromoReward{source.GetEnum<PromoID>("pid"), source.GetInt("prg")}};
        default: return std::nullopt;
    }
}

// Unknown kinds are dropped, so the result can be shorter than the list and its indices need not
// match the server's. The order of the rest is kept.
std::vector<GetReward> GetReward::ParseList(const Json& list) {
    std::vector<GetReward> rewards;
    for (const Json& item : list) {
        if (std::optional<GetReward> reward = Parse(item)) {
            rewards.push_back(std::move(*reward));
        }
    }
    return rewards;
}

// Counts on RewardType running without gaps from Key in the variant's order: GetCard has index 3
// and so gives Key + 3. Reordering either one alone yields wrong types without a compile error.
RewardType GetReward::type() const {
    return static_cast<RewardType>(static_cast<std::size_t>(RewardType::Key) + kind.index());
}

// Only a card can be rare. Other rewards, cards without a prefab and cards of the remaining tiers
// all count as common.
RewardTier GetReward::tier() const {
    const auto* reward = std::get_if<GetCard>(&kind);
    const CardPrefab* card = reward ? Cards::GetPrefab(reward->card) : nullptr;
    const bool rare = card && (card->Tier == CardTier::rare || card->Tier == CardTier::epic);
    return rare ? RewardTier::rare : RewardTier::common;
}

// Nothing records that a reward was applied, so a second call would add the currency again.
void GetReward::Apply(PlayerState& player) const {
    std::visit(Granter{player}, kind);
}

}  // namespace Tavro

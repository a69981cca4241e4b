/*
 * Turns a reward's variant into the view that draws it. Three visitors do the work: two read a
 * GetReward and build either a grid tile or a reveal block, and the third reads a Reward and
 * reuses the same compact tile classes. Each lambda picks out what its view's constructor wants,
 * and the result goes back to the caller as the base type. No state is kept between calls.
 */
#include "screens/rewards/reward_views.h"

#include "game/rewards/get_reward.h"
#include "game/rewards/reward.h"
#include "screens/rewards/card_rewards.h"
#include "screens/rewards/compact_cards.h"
#include "screens/rewards/disc_rewards.h"

namespace Tavro::UI::Rewards {
namespace {

// Merges several lambdas into one callable whose overload is chosen by argument type. The using
// line is needed because operators of the same name from different bases would otherwise be
// ambiguous, and std::visit could not call the result.
template <class... Kinds>
struct Overloaded : Kinds... {
    using Kinds::operator()...;
};
// Clang 14 does not yet deduce an aggregate's arguments from its members.
template <class... Kinds>
Overloaded(Kinds...) -> Overloaded<Kinds...>;

}  // namespace

// std::visit demands one result type from all alternatives, so the lambdas spell out the base Ref
// instead of returning the Ref of their own view. There is no catch-all lambda: a kind added to
// the variant needs an entry here and in CreateUIBlock.
Ref<RewardCardCompact> CreateUICard(const GetReward& reward) {
    return std::visit(
        Overloaded{
            [](const GetKeys& keys) -> Ref<RewardCardCompact> { return Make<RewardKeysUI>(keys.count); },
            [](const GetGold& gold) -> Ref<RewardCardCompact> { return Make<RewardGoldUI>(gold.count); },
            [](const GetSilver& silver) -> Ref<RewardCardCompact> {
                return Make<RewardSilverUI>(silver.count);
            },
            [](const GetCard& card) -> Ref<RewardCardCompact> {
                return Make<RewardDetailCardUI>(card.card, card.count);
            },
            [](const GetCar& car) -> Ref<RewardCardCompact> { return Make<RewardCarCompactUI>(car.carID); },
            [](const GetCarSkin& skin) -> Ref<RewardCardCompact> {
                return Make<RewardCarSkinCompactUI>(skin);
            },
            [](const GetChest& chest) -> Ref<RewardCardCompact> {
                return Make<RewardChestUI>(chest.chest.type, 1);
            },
            [](const GetPaint& paint) -> Ref<RewardCardCompact> { return Make<RewardPaintCompact>(paint); },
            [](const GetDisc& disc) -> Ref<RewardCardCompact> { return Make<DiscRewardCompact>(disc); },
            [](const GetSeasonPass&) -> Ref<RewardCardCompact> { return Make<RewardSeasonPassUI>(); },
            [](const GetPromoReward& promo) -> Ref<RewardCardCompact> {
                return Make<RewardPromoUI>(static_cast<int>(promo.PromoID), promo.EndProgress);
            },
            [](const GetTickets& tickets) -> Ref<RewardCardCompact> {
                return Make<RewardTicketUI>(tickets.count);
            },
        },
        reward.kind);
}

// Where CreateUICard unpacks the counts, the blocks for keys, gold, silver and tickets receive the
// whole struct. A chest passes on only its inner chest.
Ref<RewardBlock> CreateUIBlock(const GetReward& reward) {
    return std::visit(
        Overloaded{
            [](const GetKeys& keys) -> Ref<RewardBlock> { return Make<KeyRewardBlock>(keys); },
            [](const GetGold& gold) -> Ref<RewardBlock> { return Make<GoldRewardBlock>(gold); },
            [](const GetSilver& silver) -> Ref<RewardBlock> { return Make<SilverRewardBlock>(silver); },
            [](const GetCard& card) -> Ref<RewardBlock> { return Make<CardRewardBlock>(card); },
            [](const GetCar& car) -> Ref<RewardBlock> { return Make<CarRewardBlock>(car); },
            [](const GetCarSkin& skin) -> Ref<RewardBlock> { return Make<CarSkinRewardBlock>(skin); },
            [](const GetChest& chest) -> Ref<RewardBlock> { return Make<ChestRewardBlock>(chest.chest); },
            [](const GetPaint& paint) -> Ref<RewardBlock> { return Make<PaintRewardBlock>(paint); },
            [](const GetDisc& disc) -> Ref<RewardBlock> { return Make<DiscRewardBlock>(disc); },
            [](const GetSeasonPass&) -> Ref<RewardBlock> { return Make<SeasonPassRewardBlock>(); },
            [](const GetPromoReward& promo) -> Ref<RewardBlock> {
                return Make<PromoRewardBlock>(static_cast<int>(promo.PromoID), promo.EndProgress);
            },
            [](const GetTickets& tickets) -> Ref<RewardBlock> { return Make<TicketRewardBlock>(tickets); },
        },
        reward.kind);
}

// Visits a smaller set of kinds than CreateUICard, with field names of their own, yet yields the
// same tile classes, so a change to one of those tiles shows in both.
Ref<RewardCardCompact> GetUICompact(const Reward& reward) {
    return std::visit(
        Overloaded{
            [](const RewardKeys& keys) -> Ref<RewardCardCompact> { return Make<RewardKeysUI>(keys.count); },
            [](const RewardGold& gold) -> Ref<RewardCardCompact> { return Make<RewardGoldUI>(gold.count); },
            [](const RewardSilver& silver) -> Ref<RewardCardCompact> {
                return Make<RewardSilverUI>(silver.count);
            },
            [](const RewardCard& card) -> Ref<RewardCardCompact> {
                return Make<RewardDetailCardUI>(card.CardID, card.Count);
            },
            [](const RewardChest& chest) -> Ref<RewardCardCompact> {
                return Make<RewardChestUI>(chest.ChestType, 1);
            },
            [](const RewardCar& car) -> Ref<RewardCardCompact> {
                // A compensated car is shown as its payment: with needCompensation set and a
                // compensation of 500, the result is a silver tile built with 500, and carID is
                // not used.
                if (car.needCompensation) {
                    return Make<RewardSilverUI>(car.compensation);
                }
                return Make<RewardCarCompactUI>(car.carID);
            },
        },
        reward.kind);
}

}  // namespace Tavro::UI::Rewards

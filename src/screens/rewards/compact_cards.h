/*
 * Pairs the faces of reward cards with the compact frame, so that a caller makes a card straight
 * from the reward's values. Each class names its frame, face and reward type as arguments of
 * HoldingCard, and the constructors written here pass on a placement style followed by what the
 * face is built from. The faces hung from the top come with a last argument of true; the chest and
 * the car, which are centred, come with false.
 */
#pragma once

#include <cstdint>

#include "screens/rewards/car_cards.h"
#include "screens/rewards/card_canvases.h"
#include "screens/rewards/reward_card.h"

namespace Tavro {
// A declaration is enough here, because the constructors below take both structs by reference and
// are defined elsewhere.
struct GetCarSkin;
struct GetPaint;
}  // namespace Tavro

// The compact cards of every reward kind but tuning parts and rims, which are with the rest of their views.
namespace Tavro::UI::Rewards {

class RewardKeysUI final : public HoldingCard<RewardCardCompact, KeysCard, RewardType::Key, true> {
public:
    explicit RewardKeysUI(std::int64_t count) : HoldingCard("center:0sh;top:0.016sh;", count) {}
};

class RewardGoldUI final : public HoldingCard<RewardCardCompact, GoldCard, RewardType::Gold, true> {
public:
    explicit RewardGoldUI(std::int64_t count) : HoldingCard("center:0sh;top:0.016sh;", count) {}
};

class RewardSilverUI final : public HoldingCard<RewardCardCompact, SilverCard, RewardType::Silver, true> {
public:
    explicit RewardSilverUI(std::int64_t count) : HoldingCard("center:0sh;top:0.016sh;", count) {}
};

class RewardTicketUI final : public HoldingCard<RewardCardCompact, TicketCard, RewardType::Tickets, true> {
public:
    explicit RewardTicketUI(std::int64_t count) : HoldingCard("center:0sh;top:0.016sh;", count) {}
};

class RewardSeasonPassUI final
    : public HoldingCard<RewardCardCompact, SeasonPassCard, RewardType::SeasonPass, true> {
public:
    // The pass has neither a count nor an id, so the face gets no arguments after the style.
    RewardSeasonPassUI() : HoldingCard("center:0sh;top:0.016sh;") {}
};

/// The progress is not shown.
class RewardPromoUI final : public HoldingCard<RewardCardCompact, PromoCard, RewardType::PromoReward, true> {
public:
    RewardPromoUI(int promoID, int /*progress*/) : HoldingCard("center:0sh;top:0.016sh;", promoID) {}
};

class RewardChestUI final : public HoldingCard<RewardCardCompact, ChestCard, RewardType::Chest, false> {
public:
    // Inside the initialiser list the name chestType means the parameter, so the base, which is
    // built first, doesn't read the member before it is set.
    RewardChestUI(ChestType chestType, int count)
        : HoldingCard("center:0sh;middle:0sh;", chestType, count), chestType(chestType) {}

    const ChestType chestType;
};

class RewardCarCompactUI final : public HoldingCard<RewardCardCompact, CarCard, RewardType::Car, false> {
public:
    explicit RewardCarCompactUI(CarPrefabID carID) : HoldingCard("c:0sh;m:0sh;", carID) {}
};

class RewardCarSkinCompactUI final
    : public HoldingCard<RewardCardCompact, CarSkinCard, RewardType::CarSkin, false> {
public:
    explicit RewardCarSkinCompactUI(const GetCarSkin& reward);
};

/// Marked as owned when the paint came as coins.
class RewardPaintCompact final : public HoldingCard<RewardCardCompact, PaintCard, RewardType::Paint, false> {
public:
    explicit RewardPaintCompact(const GetPaint& reward);
};

}  // namespace Tavro::UI::Rewards

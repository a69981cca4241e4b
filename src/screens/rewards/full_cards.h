#pragma once

#include <cstdint>

#include "screens/rewards/car_cards.h"
#include "screens/rewards/card_canvases.h"
#include "screens/rewards/reward_card.h"

namespace Tavro::UI {
class LightSweepEffect;
}

// The full cards of the reward blocks, of every kind but tuning parts and rims, which are with the rest of
// their views.
namespace Tavro::UI::Rewards {

/// The sweep of light across a card that its block starts, with its sound.
class CardLightSweep {
public:
    /// Over the whole of `face`, hidden until it starts.
    void Create(Element& face);
    /// One sweep and one sound. A sweep that still runs goes on, but the sound plays again.
    void Start();

private:
    Ref<LightSweepEffect> lightSweep_;
};

class RewardKeysFull final : public HoldingCard<RewardCardFull, KeysCard, RewardType::Key, true> {
public:
    explicit RewardKeysFull(std::int64_t count) : HoldingCard("center:0sh;top:0.016sh;", count) {}
};

class RewardGoldFull final : public HoldingCard<RewardCardFull, GoldCard, RewardType::Gold, true> {
public:
    explicit RewardGoldFull(std::int64_t count) : HoldingCard("center:0sh;top:0.016sh;", count) {}
};

class RewardSilverFull final : public HoldingCard<RewardCardFull, SilverCard, RewardType::Silver, true> {
public:
    explicit RewardSilverFull(std::int64_t count) : HoldingCard("center:0sh;top:0.016sh;", count) {}
};

class RewardTicketFull final : public HoldingCard<RewardCardFull, TicketCard, RewardType::Tickets, true> {
public:
    explicit RewardTicketFull(std::int64_t count) : HoldingCard("center:0sh;top:0.016sh;", count) {}
};

class RewardSeasonPassFull final
    : public HoldingCard<RewardCardFull, SeasonPassCard, RewardType::SeasonPass, true> {
public:
    RewardSeasonPassFull() : HoldingCard("center:0sh;top:0.016sh;") {}
};

class RewardPromoFull final : public HoldingCard<RewardCardFull, PromoCard, RewardType::PromoReward, true> {
public:
    explicit RewardPromoFull(int promoID) : HoldingCard("center:0sh;top:0.016sh;", promoID) {}
};

class RewardChestFull final : public HoldingCard<RewardCardFull, ChestCard, RewardType::Chest, false> {
public:
    RewardChestFull(ChestType chestType, int count)
        : HoldingCard("center:0sh;middle:0sh;", chestType, count) {}
};

/// A card of a single item that its block sweeps with light.
template <class Face, RewardType kType, bool kShows = false>
class SweptCard : public HoldingCard<RewardCardFull, Face, kType, kShows> {
public:
    void CreateLightSweep() { lightSweep_.Create(*this->face_); }
    void StartLightSweepAnimation() { lightSweep_.Start(); }

protected:
    using HoldingCard<RewardCardFull, Face, kType, kShows>::HoldingCard;

private:
    CardLightSweep lightSweep_;
};

class RewardCarFull final : public SweptCard<CarCard, RewardType::Car> {
public:
    explicit RewardCarFull(CarPrefabID carModel) : SweptCard("c:0sh;m:0sh;", carModel) { CreateLightSweep(); }
};

class RewardCarSkinFull final : public SweptCard<CarSkinCard, RewardType::CarSkin> {
public:
    RewardCarSkinFull(CarPrefabID carModel, int variantID) : SweptCard("c:0sh;m:0sh;", carModel, variantID) {
        CreateLightSweep();
    }
};

class RewardPaintFull final : public SweptCard<PaintCard, RewardType::Paint> {
public:
    explicit RewardPaintFull(PaintID paintID) : SweptCard("c:0sh;m:0sh;", paintID) { CreateLightSweep(); }
};

}  // namespace Tavro::UI::Rewards

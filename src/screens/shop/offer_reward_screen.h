#pragma once

#include <optional>

#include "game/meta/chest_prefab.h"
#include "screens/rewards/reveal/get_reward_screen.h"

namespace Tavro {
class SpecialOffer;
}

namespace Tavro::UI::Shop {

/// The reveal of what a special offer's purchase gave, its chest flying in if it has one. Chests among the
/// goods open after Accept, each in a reveal of its own.
class OfferRewardScreen final : public Rewards::GetRewardScreen {
public:
    OfferRewardScreen(std::string_view offerTitle, const std::optional<ChestDescription>& chest);
};

/// Buys a product of the offer through the store, and reveals it; the reveal leaves if the purchase fails.
/// Nothing while the screens may not change, or without a store.
void BuyOfferProduct(SpecialOffer& offer, std::size_t binding);

}  // namespace Tavro::UI::Shop

#pragma once

#include "game/player/player_state_component.h"
#include "rules/meta/shop_ids.h"

namespace Tavro {

/// A promotion that the server runs for the player.
class PromoAction final : public Object {
public:
    /// Empty for an unknown promotion.
    static Ref<PromoAction> Create(const Json& source);
    /// For `Create`.
    PromoAction(PromoID id, const std::string& countName) : Id(id), BoughtCount(countName) {}

    const PromoID Id;
    /// Of its chests.
    Observable<int, PromoAction> BoughtCount;

private:
    void ReadCount(const Json& source);
};

class Promo final : public PlayerStateComponent {
public:
    void Parse(const Json& source) override;

    /// Empty when none runs.
    const Ref<PromoAction>& Action() const { return action_; }
    /// Whether a hub that is built now gets the promotion's button.
    bool offersHubButton() const { return action_ && action_->BoughtCount <= kMostBoughtForButton; }

private:
    static constexpr int kMostBoughtForButton = 4;

    Ref<PromoAction> action_;
};

}  // namespace Tavro

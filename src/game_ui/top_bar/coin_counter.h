#pragma once

#include <optional>

#include "ui/sprites/textured_rect.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro {
enum class Currency;
}

namespace Tavro::UI {

/// One of the player's balances beside its icon. It holds back whatever is still flying towards it, and is as
/// wide as its number.
class CoinCounter final : public Rect {
public:
    explicit CoinCounter(Currency currency);

    /// Flies a few coins, which carry `count` between them, between these points in pixels.
    void SpawnCoins(int count, Vector2 startPosition, Vector2 target);

private:
    void LaunchCoin(int count, int index, Vector2 startPosition, Vector2 target);
    void CoinLanded(int count);
    void UpdateText();

    Currency currency_;
    AtlasSprite coinSprite_;
    Ref<TexturedRect> coinIcon_;
    Ref<Label> coinsCountLabel_;
    int currencyInCoins_ = 0;
    std::optional<int> lastVisibleCount_;
};

}  // namespace Tavro::UI

#pragma once

#include "game_ui/fade_group.h"
#include "game_ui/widgets/item_canvas.h"

namespace Tavro::UI {
class IconedLabel;
}

namespace Tavro::UI::Shop {

/// Top to bottom, of the labels of gold and silver amounts.
inline constexpr Rgba kGoldTop{1, 0.9765f, 0.7137f, 1};
inline constexpr Rgba kGoldBottom{0.8392f, 0.7804f, 0, 1};
inline constexpr Rgba kSilverTop{0.8275f, 0.902f, 0.9255f, 1};
inline constexpr Rgba kSilverBottom{0.2534f, 0.6703f, 0.8019f, 1};
/// The frame of the shop's tiles.
inline constexpr Rgba kTileBorder{0.1765f, 0.3608f, 0.5412f, 1};

/// "<icon>1200" in the coin's gradient: the amount of a gold or silver tile.
Ref<IconedLabel> AddCoinsLabel(Element& parent, bool gold, int amount, float size, std::string_view style);

/// An amount of gold or silver on a tile, to look at: the goods of the shop's windows.
class CurrencyCard : public DefaultItemCanvas {
public:
    void Appear() override;
    void Desappear() override;

protected:
    CurrencyCard(bool gold, int count);

private:
    FadeGroup fades_;
};

class CardGold final : public CurrencyCard {
public:
    explicit CardGold(int count) : CurrencyCard(true, count) {}
};

class CardSilver final : public CurrencyCard {
public:
    explicit CardSilver(int count) : CurrencyCard(false, count) {}
};

}  // namespace Tavro::UI::Shop

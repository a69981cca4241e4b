#pragma once

#include "game_ui/fade_group.h"
#include "game_ui/widgets/item_canvas.h"
#include "ui/color_filling_style.h"

namespace Tavro::UI {
class IconedLabel;
}

namespace Tavro::UI::Shop {

/// Top to bottom, of the labels of gold amounts; silver ones are `ColorFillingStyles::LightSilver`.
inline constexpr Rgba kGoldTop{1, 0.9765f, 0.7137f, 1};
inline constexpr Rgba kGoldBottom{0.8392f, 0.7804f, 0, 1};
inline constexpr ColorFillingStyle kGoldFilling{kGoldTop, kGoldBottom, FontColorFilling::verticalGradient};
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

/*
 * Makes the label of a coin and its amount, and the tile that shows a sum of gold or silver under
 * such a label. One flag picks the coin sprite, the gradient and the large icon, so a tile cannot
 * mix the two currencies. CurrencyCard makes both children transparent and puts them in fades_,
 * which Appear() and Desappear() run after the base canvas's own.
 */
#include "screens/shop/currency_cards.h"

#include "game_ui/widgets/iconed_label.h"
#include "ui/color_filling_style.h"
#include "ui/sprites/atlas.h"

namespace Tavro::UI::Shop {
namespace {

constexpr Rgba kCardBorder{0.4863f, 0.6431f, 0.851f, 1};
constexpr float kCoinIconScale = 1.1f;

}  // namespace

// The starting colour comes from the caller's style: a label that is to fade in needs an alpha of
// zero there, or it shows before its group appears.
Ref<IconedLabel> AddCoinsLabel(Element& parent, bool gold, int amount, float size, std::string_view style) {
    const Ref<IconedLabel> label = parent.Add<IconedLabel>(
        {"coinsCountLabel", style},
        Atlas::Get("main")[gold ? "icon.coin.gold" : "icon.coin.silver"] * kCoinIconScale, -0.0025f, -0.003f,
        ScreenHeight(size), TextAlign::center, TextVAlign::top);
    label->SetColorFilling(gold ? kGoldFilling : ColorFillingStyles::LightSilver);
    label->SetIconedText("<icon>" + std::to_string(amount));
    return label;
}

CurrencyCard::CurrencyCard(bool gold, int count) : DefaultItemCanvas(0.232f, 0.29f, kCardBorder) {
    fades_.Add(
        AddCoinsLabel(*this, gold, count, 0.053f, "top:0.02sh;center:0sh;width:100%;z-index:4;color:#fff0;"));
    fades_.Add(Add<TexturedRect>(
        {gold ? "Gold Icon" : "Silver Icon", "center:0sh;middle:0.025sh;color:#fff0;z-index:3;"},
        Atlas::Get("shop")[gold ? "shop.item.gold.s" : "shop.item.silver.s"]));
}

void CurrencyCard::Appear() {
    DefaultItemCanvas::Appear();
    fades_.Appear();
}

void CurrencyCard::Desappear() {
    DefaultItemCanvas::Desappear();
    fades_.Desappear();
}

}  // namespace Tavro::UI::Shop

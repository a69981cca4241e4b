/*
 * Builds the shop's chest tiles and carries one chest from its tile to the purchase. Chests lays
 * the tiles out; a tap on one opens a ShopCrateWindow for the same ChestDescription, whose button
 * pushes the reveal screen, registers the purchase command and closes the window. The description
 * is made once per tile, from the player's highest arena at that moment, and the prices on the
 * tile and in the window both come from its GetPrice().
 */
#include "screens/shop/chests_section.h"

#include "commands/chest_commands.h"
#include "framework/localization.h"
#include "game/player/common_data.h"
#include "game/player/consumables.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/stack/screen_manager.h"
#include "screens/common/shortfall_windows.h"
#include "screens/rewards/chest_icon.h"
#include "screens/rewards/reveal/chest_reward_screens.h"
#include "screens/shop/currency_cards.h"
#include "ui/sprites/atlas.h"

namespace Tavro::UI::Shop {
namespace {

/// From this arena on the grip chest is sold too.
constexpr int kGripChestArena = 7;
// The order here is the order of the tiles. The grip chest must stay last, because Chests leaves
// it out by stopping at five of the six entries.
constexpr ChestType kChestsOnSale[] = {ChestType::shop_small, ChestType::shop_medium,
                                       ChestType::shop_huge,  ChestType::shop_visual,
                                       ChestType::shop_car,   ChestType::shop_grip_1};

Rgba NameColor(ChestType infoType) {
    switch (infoType) {
        case ChestType::shop_small: return {0.5686f, 0.7451f, 0.9216f, 1};
        case ChestType::shop_huge: return {0.6588f, 0.6588f, 1, 1};
        default: return {1, 0.8863f, 0.1059f, 1};
    }
}

}  // namespace

// chestDesctiption_ is declared before currentColor_ in the class and has to stay so: the name's
// colour is read from its prefab during initialisation. The name, the price and the tag are made
// with an alpha of zero and wait for Appear() to show them.
ChestShopCard::ChestShopCard(ChestType chest, std::string_view specialTag)
    : ShopCanvas(0.232f, 0.336f, kTileBorder),
      chestDesctiption_(chest, Player().Common->maxArenaIndex.value()),
      currentColor_(NameColor(chestDesctiption_.prefab->infoType())) {
    SetName("ChestShopCard");
    chestNameLabel_ =
        Add<Label>({"chestName", "top:0.009sh;center:0sh;width:100%;z-index:4;color:#ffe21b00;"},
                   ScreenHeight(0.026f), TextAlign::center, TextVAlign::top);
    chestNameLabel_->SetText(chestDesctiption_.prefab->name());
    chestIcon_ =
        Add<ChestIcon>({"chestIcon", "center:0sh;middle:-0.01sh;z-index:3;"}, chestDesctiption_.prefab, 1.0f);
    priceBack_ =
        Add<TexturedRect>({"priceBack", "width:0.229sh;height:0.057sh;center:0sh;bottom:0.009sh;z-index:4;"});
    priceBack_->SetColor({0, 0, 0, 0});
    priceBack_->SetOuter();
    const Ref<IconedLabel> priceLabel = priceBack_->Add<IconedLabel>(
        {"priceLabel", "t:-0.005sh;c:0sh;w:100%;color:#fff0;"}, Atlas::Get("main")["icon.coin.gold"], -0.002f,
        -0.003f, ScreenHeight(0.055f), TextAlign::center, TextVAlign::top);
    priceLabel->SetOuter();
    priceLabel->SetColorFilling(kGoldTop, kGoldBottom).SDF_SetThreshold(0.1f, 0.52f);
    priceLabel->SetIconedText("<icon>" + std::to_string(price()));
    fades_.Add(priceLabel);
    if (!specialTag.empty()) {
        const Ref<StretchHorizontal> tag = Add<StretchHorizontal>(
            {"saleBack", "width:0.175sh;bottom:0.063sh;right:-0.01sh;z-index:11;color:#fff0;"},
            ScreenHeight(0.012f), Atlas::Get("shop")["shop.sale.back.left"], 12);
        tag->SetOuter();
        const Ref<Label> tagLabel =
            tag->Add<Label>({"saleBack", "top:0sh;center:0sh;width:100%;color:#fff0;"}, ScreenHeight(0.032f),
                            TextAlign::center);
        tagLabel->SetText(specialTag);
        fades_.Add(tag);
        fades_.Add(tagLabel);
    }
    SetTapAction({this, &ChestShopCard::TapAction});
}

void ChestShopCard::Appear() {
    ShopCanvas::Appear();
    fades_.Appear();
    chestIcon_->Appear(kFadeSeconds);
    // The plate behind the price stops at an alpha of 0.2, so it is animated on its own instead of
    // joining fades_. StopAnimation() first drops a fade still running from a quick hide and show,
    // which would otherwise compete for the same colour.
    priceBack_->StopAnimation().Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Color({0, 0, 0, 0.2f}));
    TintIn(*chestNameLabel_, currentColor_);
}

void ChestShopCard::Desappear() {
    ShopCanvas::Desappear();
    fades_.Desappear();
    chestIcon_->Desappear();
    priceBack_->StopAnimation().Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Color({0, 0, 0, 0}));
    // The target is the same hue with an alpha of zero, so the name only grows fainter and does
    // not shift in colour on its way out.
    TintOut(*chestNameLabel_, WithAlpha(currentColor_, 0));
}

void ChestShopCard::TapAction() {
    OpenGuarded([this] { return Make<ShopCrateWindow>(chestDesctiption_); });
}

Chests::Chests() : ShopSection(ShopSectionID::chests) {
    Style("width:0.8sh;height:0.9sh;").SetName("Chests Block");
    CreateTitle("shop.section.chest.name");
    const bool grip = Player().Common->maxArenaIndex.value() >= kGripChestArena;
    const int count = grip ? 6 : 5;
    // Five tiles leave the second row's two a little off the middle, as the art expects.
    const float shift = grip ? 0 : 0.12f;
    for (int i = 0; i < count; ++i) {
        const Ref<ChestShopCard> tile =
            Add<ChestShopCard>({"", "center:0sw;middle:0sh;"}, kChestsOnSale[i], "");
        // Columns are i % 3 and rows i / 3, and the shift applies to the second row alone. With
        // five tiles, tile 3 stands at 0.12 - 0.25 = -0.13 and tile 4 at 0.12 + 0 = 0.12; with six
        // there is no shift, and the second row stands at -0.25, 0 and 0.25 like the first.
        tile->Center(ScreenHeight(shift * static_cast<float>(i / 3) + static_cast<float>(i % 3 - 1) * 0.25f));
        tile->Top(ScreenHeight(i < 3 ? 0.126f : 0.48f));
        fades.Add(tile);
        chests_.push_back(tile);
    }
}

// The price is read once into cost_, so the figure on the button is the one that BuyRequest
// compares with the purse.
ShopCrateWindow::ShopCrateWindow(const ChestDescription& chest)
    : CrateWindow(chest), cost_(chest.GetPrice()) {
    buyButton_ =
        Add<IconedLabelButton>({"BuyButton", "h:0.14sh;c:0sh;b:0.02sh;z-index:10;"}, ButtonStyles::GrimGold(),
                               Atlas::Get("main")["icon.coin.gold"], ColorFillingStyles::LightGold, 0.05f,
                               std::to_string(cost_), 0, -0.006f);
    buyButton_->AddLabel(Localization::GetString("chest.window.buyChest"), 0.04f, ScreenHeight(0.04f),
                         ScreenHeight(0.045f), TextAlign::center, TextVAlign::middle);
    buyButton_->SetAction({this, &ShopCrateWindow::BuyRequest}, true);
}

// The reveal is pushed before the command goes, and leaves again if the server refuses the purchase.
void ShopCrateWindow::BuyRequest() {
    // A short purse is met here, before a screen is pushed or a command registered, so there is
    // nothing to take back. Gold equal to the cost is enough.
    if (Player().Consumables->Gold.value() < cost_) {
        Make<Windows::NotEnoughtGoldWindow>(Action{this, [this] { Close(); }});
        return;
    }
    const Ref<Rewards::ShopChestsRewardScreen> screen =
        ScreenManager::TryPush<Rewards::ShopChestsRewardScreen>(chestDescription());
    // Without the reveal screen there is nowhere to show what the chest held, so nothing is bought
    // and this window stays open.
    if (!screen) {
        return;
    }
    const Ref<BuyChest> command = Make<BuyChest>(chestDescription());
    // The content handler and the undo hook are both set before Register(), so that neither a
    // result nor a refusal can arrive while the screen is not yet listening.
    command->onContentReady = {
        screen, [screen](const ChestOpenResult& content) { screen->SetChestOpenResult(content); }};
    screen->CancelOnUndo(*command);
    command->Register();
    Close();
}

}  // namespace Tavro::UI::Shop
